// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "draw/look.h"

namespace cyc {

void SubstituteClassicFonts() {
    // Without this, fontconfig hands out a much wider face for "MS Sans Serif" and the
    // lines of the reader and the adjust dialog run past their windows.
    const QString family = QString::fromLatin1(look::kDialogFace);
    if (QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty()) return;
    QFont::insertSubstitutions(
        family, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                 QStringLiteral("Arial"), QStringLiteral("Arimo"), QStringLiteral("Helvetica")});
}

}  // namespace cyc
