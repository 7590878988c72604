// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace cyc {

// The languages the windows speak besides English, by their code ("de").
QStringList TranslatedLanguages();

// The user's choice of language as stored ("system", "en", "de", ...); "system" when none.
QString ChosenLanguageSetting();
void StoreLanguageSetting(const QString& setting);

// The language that a setting and the system's preferred languages give: one of
// TranslatedLanguages() or "en".
QString ResolveLanguage(const QString& setting, const QStringList& systemLanguages);

// Loads the translation for `language` and installs it for the Qt texts and for the Qt-free
// layers' texts; "en" removes any. Returns the language now in use. The command-line tool
// never calls this: its output stays English.
QString InstallLanguage(const QString& language);

// Installs the language the stored setting and the system's locale choose.
QString InstallChosenLanguage();

// The language in use ("en" until one was installed).
QString LanguageInUse();

// A menu caption of the chart window's menus in the language in use; the menu bar's own
// captions are told apart from items of the same text.
QString MenuCaption(const std::string& caption, bool onMenuBar);

// A text of the Qt-free layers, looked up under its context.
QString TranslatedText(const char* context, const std::string& source);

}  // namespace cyc
