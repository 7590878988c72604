// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "model/core/translate.h"

// The compiled translations live in the static platform library, whose resource
// initialiser the linker would drop unless something refers to it.
static void InitTranslationResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(cyclarium_translations);
        return true;
    }();
    (void)done;
}

namespace cyc {
namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kSystem = QStringLiteral("system");
const QString kEnglish = QStringLiteral("en");

std::unique_ptr<QTranslator>& InstalledTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's own translation (its print, colour and file dialogs), where the system has it
// (Debian: qt6-translations-l10n). The program's translation is installed after it, so that
// the texts both carry read as the program's.
std::unique_ptr<QTranslator>& InstalledQtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString& CurrentLanguage() {
    static QString language = kEnglish;
    return language;
}

// Qt's own standard buttons and edit menus, translated with the program's texts so that a
// message box says "Ja" and "Nein" without Qt's translation files installed.
[[maybe_unused]] constexpr const char* kQtOwnTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"),
    QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Select All"),
    QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Step up"),
    QT_TRANSLATE_NOOP("QAbstractSpinBox", "Step &down"),
};

// The program's own settings store, where the week option lives too:
// ~/.config/cyclarium/cyclarium.conf (the program's name stands in for the empty
// organisation).
QSettings Store() {
    const QString application = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    return QSettings(organisation.isEmpty() ? application : organisation, application);
}

std::string TranslateThroughQt(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

QStringList TranslatedLanguages() {
    return {QStringLiteral("de")};
}

QString ChosenLanguageSetting() {
    const QString stored = Store().value(kLanguageKey, kSystem).toString();
    if (stored == kEnglish || TranslatedLanguages().contains(stored)) return stored;
    return kSystem;
}

void StoreLanguageSetting(const QString& setting) {
    QSettings settings = Store();
    settings.setValue(kLanguageKey, setting);
    settings.sync();
}

QString ResolveLanguage(const QString& setting, const QStringList& systemLanguages) {
    if (setting == kEnglish || TranslatedLanguages().contains(setting)) return setting;
    // The first of the user's languages that the program speaks, English among them:
    // someone who prefers English to German gets English.
    for (const QString& wanted : systemLanguages) {
        const QString language = wanted.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == kEnglish || TranslatedLanguages().contains(language)) return language;
    }
    return kEnglish;
}

QString InstallLanguage(const QString& language) {
    InitTranslationResources();
    std::unique_ptr<QTranslator>& installed = InstalledTranslator();
    for (std::unique_ptr<QTranslator>* each : {&installed, &InstalledQtTranslator()}) {
        if (!*each) continue;
        QCoreApplication::removeTranslator(each->get());
        each->reset();
    }
    InstallTranslator(nullptr);
    CurrentLanguage() = kEnglish;
    if (language == kEnglish || !TranslatedLanguages().contains(language)) return kEnglish;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/cyclarium_%1.qm").arg(language))) return kEnglish;
    auto qtTranslator = std::make_unique<QTranslator>();
    if (qtTranslator->load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslator.get());
        InstalledQtTranslator() = std::move(qtTranslator);
    }
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    InstallTranslator(&TranslateThroughQt);
    CurrentLanguage() = language;
    return language;
}

QString InstallChosenLanguage() {
    return InstallLanguage(
        ResolveLanguage(ChosenLanguageSetting(), QLocale::system().uiLanguages()));
}

QString LanguageInUse() {
    return CurrentLanguage();
}

QString MenuCaption(const std::string& caption, bool onMenuBar) {
    return QCoreApplication::translate("Menu", caption.c_str(), onMenuBar ? "menu bar" : nullptr);
}

QString TranslatedText(const char* context, const std::string& source) {
    return QCoreApplication::translate(context, source.c_str());
}

}  // namespace cyc
