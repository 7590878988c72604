// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/style_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <optional>
#include <utility>

#include "draw/look.h"
#include "model/core/colour_sets.h"
#include "model/core/twips.h"
#include "platform/qt_canvas.h"
#include "platform/qt_translation.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"

namespace cyc {

// Sample box i: the chart's background with a line in style i, drawn through
// the canvas in twips of the box's inside, so that it looks like the chart at any DPI.
class StyleSampleBox final : public QFrame {
  public:
    StyleSampleBox(const AppState& state, const StyleTarget& target, int box, QWidget* parent)
        : QFrame(parent), state_(state), target_(target), box_(box) {}

    // A left click released over the box.
    std::function<void()> clicked;
    std::function<void(Qt::FocusReason)> focusChanged;

  protected:
    void paintEvent(QPaintEvent* event) override {
        const QRect inside = contentsRect();
        if (!inside.isEmpty()) {
            QtCanvas canvas(this, inside.width(), inside.height());
            // The line runs past the right edge; it must stop at the inside, not cross
            // the border.
            canvas.Painter().setClipRect(inside);
            canvas.Painter().translate(inside.topLeft());
            canvas.SetScale(0, 0, PixelsToTwips(inside.width(), logicalDpiX()),
                            PixelsToTwips(inside.height(), logicalDpiY()));
            DrawStyleSample(canvas, state_, target_, box_);
        }
        QFrame::paintEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        QFrame::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click && clicked) {
            clicked();
            return;
        }
        QFrame::mouseReleaseEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override {
        QFrame::focusInEvent(event);
        if (focusChanged) focusChanged(event->reason());
    }

    void focusOutEvent(QFocusEvent* event) override {
        QFrame::focusOutEvent(event);
        if (focusChanged) focusChanged(event->reason());
    }

  private:
    const AppState& state_;
    const StyleTarget& target_;  // the dialog's
    int box_;
    bool pressed_ = false;
};

StyleDialog::StyleDialog(AppState& state, DialogPort& port, QWidget* parent)
    : QDialog(parent, SmallWindowFlags()), state_(state), port_(port) {
    setObjectName(QStringLiteral("styleDialog"));
    SetHelpTopic(this, QStringLiteral("colours.html"));
    setWindowTitle(tr("Style"));
    setModal(false);
    CloseOnDeactivateOrEscape(this);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(look::kDialogGrey));
    setPalette(palette);
    setAutoFillBackground(true);

    QFont font(QString::fromStdString(StyleDialogFont().family));
    font.setPointSizeF(StyleDialogFont().pointSize);
    font.setBold(StyleDialogFont().bold);
    setFont(font);

    BuildControls();
    setFixedSize(TwipsRect(0, 0, kStyleDialogWidth, kStyleDialogHeight).size());
}

StyleDialog::~StyleDialog() {
    // The samples outlive this part of the dialog: QWidget's destructor deletes them, and
    // the focus leaving them on the way must not call back into a dialog that is gone.
    for (StyleSampleBox* sample : samples_) {
        sample->clicked = nullptr;
        sample->focusChanged = nullptr;
    }
}

QRect StyleDialog::TwipsRect(int x, int y, int width, int height) const {
    return cyc::TwipsRect(*this, x, y, width, height);
}

void StyleDialog::BuildControls() {
    for (int box = 0; box < kStyleSampleCount; ++box) {
        auto* sample = new StyleSampleBox(state_, target_, box, this);
        sample->setObjectName(QStringLiteral("styleSample%1").arg(box));
        sample->setGeometry(TwipsRect(kStyleSampleLeft, kStyleSampleTop[box], kStyleSampleWidth,
                                      kStyleSampleHeight));
        if (IsOfferedStyle(box)) {
            sample->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            sample->setFocusPolicy(Qt::StrongFocus);
            sample->clicked = [this, box] { Choose(box); };
            sample->focusChanged = [this](Qt::FocusReason reason) { SampleFocusChanged(reason); };
        } else {
            // The invisible style keeps its box, out of sight and out of the keyboard's way;
            // it would lie under the colour sets.
            sample->setFrameStyle(QFrame::NoFrame);
            sample->setFocusPolicy(Qt::NoFocus);
            sample->hide();
        }
        samples_[box] = sample;
    }

    for (std::size_t row = 0; row < kStyleRows.size(); ++row) {
        const StyleRow& style = kStyleRows[row];
        auto* label = new QLabel(TranslatedText("StyleDialog", style.caption), this);
        label->setObjectName(QStringLiteral("styleLabel%1").arg(style.style));
        labels_[row] = label;
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const int width = row == 0 ? kStyleFirstLabelWidth : kStyleLabelWidth;
        label->setGeometry(
            TwipsRect(kStyleLabelLeft, kStyleSampleTop[style.style], width, kStyleSampleHeight));
        samples_[style.style]->setAccessibleName(label->text());
    }

    auto* caption = new QLabel(tr("Color set:"), this);
    caption->setObjectName(QStringLiteral("colourSetCaption"));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setGeometry(TwipsRect(kColourSetButtons[0].left, kColourSetCaptionTop,
                                   kStyleDialogWidth - 2 * kColourSetButtons[0].left,
                                   kStyleSampleHeight));
    for (std::size_t i = 0; i < kColourSets.size(); ++i) {
        const ColourSet set = kColourSets[i];
        auto* button = new QPushButton(TranslatedText("StyleDialog", ColourSetCaption(set)), this);
        button->setObjectName(QStringLiteral("colourSet%1").arg(i));
        button->setGeometry(TwipsRect(kColourSetButtons[i].left, kColourSetButtonTop,
                                      kColourSetButtons[i].width, kColourSetButtonHeight));
        // Pressed in when the chart has that set's colours now.
        button->setCheckable(true);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, set] { ChooseColourSet(set); });
        colourSetButtons_[i] = button;
    }
}

QFrame* StyleDialog::Sample(int box) const {
    return samples_.at(static_cast<std::size_t>(box));
}

void StyleDialog::Open(StyleTarget target) {
    target_ = target;
    keyboardCues_ = false;
    ShowCentredOnOwner(this);

    // The keyboard starts on the marked row, so Enter alone keeps what is there.
    int focusBox = kStyleRows[0].style;
    if (const std::optional<int> marker = StyleMarkerTop(state_, target_)) {
        for (const StyleRow& row : kStyleRows) {
            if (kStyleSampleTop[row.style] == *marker) focusBox = row.style;
        }
    }
    samples_[focusBox]->setFocus(Qt::OtherFocusReason);

    const std::optional<ColourSet> current = MatchingColourSet(state_);
    for (std::size_t i = 0; i < kColourSets.size(); ++i) {
        colourSetButtons_[i]->setChecked(current == kColourSets[i]);
    }

    // The target may have changed since the last opening: samples and marker follow it.
    for (StyleSampleBox* sample : samples_) sample->update();
    update();
    raise();
    activateWindow();
}

int StyleDialog::FocusedBox() const {
    for (int box = 0; box < kStyleSampleCount; ++box) {
        if (samples_[box]->hasFocus()) return box;
    }
    return -1;
}

void StyleDialog::MoveFocus(int step) {
    const int box = FocusedBox();
    std::size_t row = 0;
    while (row < kStyleRows.size() && kStyleRows[row].style != box) ++row;
    if (row == kStyleRows.size()) {
        row = 0;  // nothing focused yet: start at the top
    } else if (step < 0) {
        if (row > 0) --row;
    } else if (row + 1 < kStyleRows.size()) {
        ++row;
    }
    keyboardCues_ = true;
    samples_[kStyleRows[row].style]->setFocus(Qt::OtherFocusReason);
    update();
}

void StyleDialog::SampleFocusChanged(Qt::FocusReason reason) {
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) keyboardCues_ = true;
    update();  // the focus rectangle is drawn on the dialog, around the box
}

void StyleDialog::Choose(int box) {
    ApplyStyleChoice(state_, target_, box);
    // The port may outlive this dialog, the members may not, so only locals are used
    // after close().
    DialogPort& port = port_;
    close();
    port.RefreshChart();
}

void StyleDialog::ChooseColourSet(ColourSet set) {
    ApplyColourSet(state_, set);
    DialogPort& port = port_;
    close();
    port.RefreshChart();
}

void StyleDialog::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Up:
            MoveFocus(-1);
            return;
        case Qt::Key_Down:
            MoveFocus(1);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (const int box = FocusedBox(); box >= 0) Choose(box);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void StyleDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QtCanvas canvas(this, width(), height());
    canvas.SetScale(0, 0, PixelsToTwips(width(), logicalDpiX()),
                    PixelsToTwips(height(), logicalDpiY()));
    DrawStyleMarker(canvas, state_, target_);
    canvas.Finish();

    const int box = FocusedBox();
    if (!keyboardCues_ || box < 0) return;
    // The desktop's focus rectangle: one pixel on, one off, a pixel clear of the border.
    QPainter& painter = canvas.Painter();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black, 1);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(samples_[box]->geometry().adjusted(-2, -2, 1, 1));
}

}  // namespace cyc
