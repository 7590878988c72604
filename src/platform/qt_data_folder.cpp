// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_data_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

namespace cyc {

void NameProgram() {
    // Lower case, as the command and the package are named; the organisation stays empty,
    // so that the data location is .../cyclarium and not .../Organisation/cyclarium.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("cyclarium"));
    // Lets a Wayland desktop match the windows to the installed launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral(CYCLARIUM_APP_ID));
}

std::filesystem::path ProgramDataFolder() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty()) return {};
#ifdef _WIN32
    return std::filesystem::path(location.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(location).toStdString());
#endif
}

DataFiles ProgramDataFiles() {
    return ChooseDataFiles(CurrentFolderOfProcess(), ProgramDataFolder());
}

}  // namespace cyc
