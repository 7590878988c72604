// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/translate.h"

#include <atomic>

namespace cyc {
namespace {

std::atomic<TranslatorFunction> installed{nullptr};

void Replace(std::string& text, const std::string& marker, const std::string& value) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
}

}  // namespace

void InstallTranslator(TranslatorFunction translator) {
    installed.store(translator);
}

std::string Translate(const char* context, const char* source) {
    const TranslatorFunction translator = installed.load();
    return translator ? translator(context, source) : std::string(source);
}

std::string FillIn(std::string text, const std::string& first) {
    Replace(text, "%1", first);
    return text;
}

std::string FillIn(std::string text, const std::string& first, const std::string& second) {
    // The second first: a first part that holds "%2" itself stays as it is.
    Replace(text, "%2", second);
    Replace(text, "%1", first);
    return text;
}

}  // namespace cyc
