// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QDialog>
#include <array>

#include "draw/style_targets.h"
#include "model/core/app_state.h"
#include "model/core/colour_sets.h"
#include "model/core/dialog_port.h"

class QFrame;
class QLabel;
class QPushButton;

namespace cyc {

class StyleSampleBox;

// The style dialog: picks the line style of one curve, of all curves or of the grid, as chosen by
// the target given to Open(). A click on a sample is the choice; there is no OK
// or Cancel. The keyboard does the same: Up and Down move between the samples, Enter or
// Space choose, Escape leaves. Below the samples, a button per colour set gives the chart
// that set's colours in one go (Tab or its access key reaches it). Modeless; it closes as
// soon as it loses activation, and leaving without a choice keeps every colour and style.
class StyleDialog : public QDialog {
    Q_OBJECT

  public:
    StyleDialog(AppState& state, DialogPort& port, QWidget* parent = nullptr);
    ~StyleDialog() override;

    // Centres the dialog on its parent and shows the samples and the marker for `target`;
    // an open dialog takes up the new target.
    void Open(StyleTarget target);

    // The sample box of line style `box` (0 .. kStyleSampleCount - 1).
    QFrame* Sample(int box) const;
    // The caption of row `row` of the offered styles, top to bottom.
    QLabel* StyleLabel(int row) const { return labels_.at(static_cast<std::size_t>(row)); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildControls();
    void Choose(int box);
    void ChooseColourSet(ColourSet set);
    // The offered sample `step` rows above (negative) or below the one with the focus.
    void MoveFocus(int step);
    int FocusedBox() const;
    void SampleFocusChanged(Qt::FocusReason reason);
    QRect TwipsRect(int x, int y, int width, int height) const;

    AppState& state_;
    DialogPort& port_;
    StyleTarget target_ = StyleTarget::Physical;
    std::array<StyleSampleBox*, kStyleSampleCount> samples_{};
    std::array<QLabel*, kStyleRows.size()> labels_{};
    std::array<QPushButton*, kColourSets.size()> colourSetButtons_{};
    // Focus rectangles appear only once the keyboard is used, as Windows does, so that a
    // mouse user sees the dialog as it was designed.
    bool keyboardCues_ = false;
};

}  // namespace cyc
