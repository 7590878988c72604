// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "draw/picture_file.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace cyc {

class MessagePresenter;

// What a window offers to export. The picture is always there; the calendar file and the
// values only where the window has them.
struct ExportSource {
    // Names the window in messages: "chart", "calendar", "year".
    QString what;
    // The file names offered, without their endings: "cyclarium-chart-2026-12".
    QString baseName;
    QString calendarBaseName;
    QString valuesBaseName;
    // The picture's size unless the user picks another: the window's picture area.
    QSize windowSize;
    // Draws the picture afresh on a file's canvas.
    PictureDrawing draw;
    // The risky days of the next `months` months as an iCalendar file; empty when the
    // window has none to give.
    std::function<std::string(int months)> calendar;
    // Why the calendar file cannot be made now (two persons, no chart); empty when it can.
    QString calendarRefusal;
    // The first month the calendar file covers, as the dialog names it.
    QString calendarStart;
    // The values of the month shown as CSV; empty when the window has none to give.
    std::function<std::string()> values;
    QString valuesRefusal;
};

// The File > Export dialog of the chart, calendar and year windows: the picture as PNG,
// SVG or PDF at a chosen size, the risky days as an iCalendar file, the month's values as
// CSV. It asks for the file with the standard file dialog, asks before replacing a file,
// writes the file whole or not at all, says where it went and remembers the folder in the
// data folder for the next time.
class ExportDialog final : public QDialog {
    Q_OBJECT
  public:
    enum class Kind { Picture, Calendar, Values };

    ExportDialog(std::filesystem::path dataFolder, MessagePresenter& messages,
                 QWidget* parent = nullptr);
    ~ExportDialog() override;

    // Shows the dialog for `source` over its parent, or brings it to the front, and returns
    // at once.
    void Open(ExportSource source);
    // Takes what the window offers now (it changed while the dialog was open), keeping the
    // sizes and the choices the user made where they still apply.
    void Offer(ExportSource source);

    // What asks for the file to write: given the path offered and the file type filter,
    // returns the chosen path, or an empty one for Cancel. By default the standard file
    // dialog; tests answer it themselves.
    using FileChooser =
        std::function<QString(QWidget* parent, const QString& offered, const QString& filter)>;
    void SetFileChooser(FileChooser choose) { chooseFile_ = std::move(choose); }

    // The largest side a picture may have, in logical pixels.
    static constexpr int kLargestSide = 10000;
    static constexpr int kSmallestSide = 100;
    // The most pixels a PNG may have (print quality doubles each side): beyond that the
    // picture would take gigabytes of memory.
    static constexpr double kMostPixels = 100e6;

    // The choice of what to export, and the controls that shape it.
    QRadioButton* KindButton(Kind kind) const {
        return kind == Kind::Picture ? picture_ : kind == Kind::Calendar ? calendar_ : values_;
    }
    QComboBox* FormatBox() const { return format_; }
    QSpinBox* WidthBox() const { return width_; }
    QSpinBox* HeightBox() const { return height_; }
    QCheckBox* PrintQualityCheck() const { return printQuality_; }
    QSpinBox* MonthsBox() const { return months_; }
    QPushButton* ExportButton() const { return export_; }

  signals:
    // A file was written.
    void exported(const QString& path);

  private:
    void ExportNow();
    void ShowChoices();
    // Makes the file's bytes; false with `problem` set when they cannot be made.
    bool MakeBytes(const QString& path, std::string& bytes, QString& problem) const;
    Kind ChosenKind() const;
    PictureFormat ChosenFormat() const;
    QString Ending() const;
    QString Filter() const;
    QString OfferedFolder() const;

    std::filesystem::path dataFolder_;
    MessagePresenter& messages_;
    ExportSource source_;
    FileChooser chooseFile_;

    QButtonGroup* kinds_ = nullptr;
    QRadioButton* picture_ = nullptr;
    QRadioButton* calendar_ = nullptr;
    QRadioButton* values_ = nullptr;
    QComboBox* format_ = nullptr;
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QCheckBox* printQuality_ = nullptr;
    QLabel* pageNote_ = nullptr;
    QSpinBox* months_ = nullptr;
    QLabel* calendarNote_ = nullptr;
    QLabel* valuesNote_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace cyc
