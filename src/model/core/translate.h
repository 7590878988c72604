// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <string>

namespace cyc {

// The user's language for the texts of the Qt-free layers. Until the window program installs
// a translator at its start, every text stays the English source text: the tests and the
// command-line tool see exactly that.
using TranslatorFunction = std::string (*)(const char* context, const char* source);

// Installs (or, with nullptr, removes) the function that looks texts up.
void InstallTranslator(TranslatorFunction translator);

// The text in the user's language, or the source text when there is no translation. The
// context groups the texts as the translation files do ("Menu", "Chart", ...).
std::string Translate(const char* context, const char* source);

// Replaces %1, %2, ... in a translated text, so that a translation can place the parts
// where its grammar wants them.
std::string FillIn(std::string text, const std::string& first);
std::string FillIn(std::string text, const std::string& first, const std::string& second);

}  // namespace cyc

// Marks a text for the translation files where it is looked up later, under its context, by
// Translate or the Qt side (a table of menu captions, for instance). It is the text itself.
#define CYC_TRANSLATABLE(context, source) source
// The same, for a text that has a second meaning in the same context: the note tells the two
// apart in the translation files and for the Qt side's lookup.
#define CYC_TRANSLATABLE3(context, source, note) source
