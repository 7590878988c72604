// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Draws the program's icon for the desktop's icon theme: an SVG and PNGs of any sizes
// given, all from the one drawing the program's windows use. Needs no display.
//
//   cyclarium_make_icons OUTPUT_FOLDER NAME [SIZE...]
//
// writes OUTPUT_FOLDER/scalable/NAME.svg and OUTPUT_FOLDER/SIZExSIZE/NAME.png.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "platform/app_icon_pictures.h"

namespace {

constexpr int kSvgSize = 256;

bool WriteSvg(const QString& file) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(kSvgSize, kSvgSize));
    svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
    svg.setTitle(QStringLiteral("Cyclarium"));
    svg.setDescription(QStringLiteral("Three biorhythm cycles on a round face"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    // The icon holds no text, but the file names the painter's font: a fixed one keeps the
    // file the same whatever fonts the machine has.
    painter.setFont(QFont(QStringLiteral("Sans Serif"), 9));
    cyc::PaintAppIcon(painter, kSvgSize);
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: cyclarium_make_icons OUTPUT_FOLDER NAME [SIZE...]\n");
        return 2;
    }
    const QDir out(args[1]);
    const QString name = args[2];
    bool ok = out.mkpath(QStringLiteral("scalable")) &&
              WriteSvg(out.filePath(QStringLiteral("scalable/%1.svg").arg(name)));
    for (const QString& sizeText : args.mid(3)) {
        const int size = sizeText.toInt();
        const QString folder = QStringLiteral("%1x%1").arg(size);
        ok = ok && size > 0 && out.mkpath(folder) &&
             cyc::AppIconImage(size).save(
                 out.filePath(folder + QStringLiteral("/%1.png").arg(name)));
    }
    if (!ok)
        std::fprintf(stderr, "cyclarium_make_icons: could not write the icons into %s\n",
                     qPrintable(args[1]));
    return ok ? 0 : 1;
}
