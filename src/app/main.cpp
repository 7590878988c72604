#include <QApplication>

#include "app/qt_program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return cyc::RunProgram(app);
}
