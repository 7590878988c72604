// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

namespace {

QtMessageHandler qtDefaultHandler = nullptr;

// A painter warning means a picture was drawn on twice at once or replaced under its
// painter; that is a fault in whatever test is running, even when nothing crashes.
void FailOnPainterWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains("QPainter")) {
        ADD_FAILURE() << "Qt: " << message.toStdString();
    }
    if (qtDefaultHandler) qtDefaultHandler(type, context, message);
}

}  // namespace

// Window tests run without a display unless one is asked for.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    qtDefaultHandler = qInstallMessageHandler(FailOnPainterWarnings);
    QApplication app(argc, argv);
    // As the programs do: numbers keep their point under any locale; and the system's
    // reasons for a failure are English, as the command-line tool has them, so that the
    // tests read the same under every locale.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_MESSAGES, "C");
    return RUN_ALL_TESTS();
}
