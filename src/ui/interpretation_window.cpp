// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/interpretation_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "draw/interpretation.h"
#include "draw/look.h"
#include "model/commands/day_pick.h"
#include "platform/qt_canvas.h"
#include "platform/qt_fonts.h"
#include "platform/qt_translation.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"
#include "ui/widget_picture.h"

namespace cyc {
namespace {

// Layout in twips of the inside area.
constexpr int kTextLeft = 240;
constexpr int kTextTop = 120;
constexpr int kTextWidth = 5415;
constexpr int kTextHeight = 1815;
constexpr int kCloseLeft = 4680;
constexpr int kCloseTop = 2040;
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 315;

// The window sits over the chart's lower left corner, a little in from its left edge.
constexpr double kRightOfChartTwips = 50;
constexpr double kAboveChartBottomTwips = 300;

constexpr Colour kBackground = MakeColour(224, 224, 224);

QFont ControlFont() {
    QFont font(QString::fromLatin1(look::kSansFace));
    font.setPointSizeF(look::kTextPoints);
    font.setBold(true);
    return font;
}

}  // namespace

InterpretationWindow::InterpretationWindow(AppState& state, ChartPort& port,
                                           const CalendarNames& names, QWidget* chartWindow)
    : QDialog(chartWindow, SmallWindowFlags()),
      state_(state),
      port_(port),
      names_(names),
      chart_(chartWindow) {
    SubstituteClassicFonts();
    setObjectName(QStringLiteral("interpretationWindow"));
    SetHelpTopic(this, QStringLiteral("interpretations.html"));
    setModal(false);
    KeepFromMinimising(this);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    BuildControls();
    setFixedSize(TwipsRect(0, 0, static_cast<int>(kInterpretationWidthTwips),
                           static_cast<int>(kInterpretationHeightTwips))
                     .size());
}

QRect InterpretationWindow::TwipsRect(int x, int y, int width, int height) const {
    return cyc::TwipsRect(*this, x, y, width, height);
}

void InterpretationWindow::BuildControls() {
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("adviceText"));
    text_->setGeometry(TwipsRect(kTextLeft, kTextTop, kTextWidth, kTextHeight));
    text_->setFont(ControlFont());
    // Read-only rather than disabled: the advice stays black on white, and a reader can
    // still scroll it and copy from it.
    text_->setReadOnly(true);
    text_->setFocusPolicy(Qt::ClickFocus);
    QPalette colours = text_->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, ToQColor(look::kBoxBackground));
        colours.setColor(group, QPalette::Text, ToQColor(look::kBoxText));
    }
    text_->setPalette(colours);

    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setGeometry(TwipsRect(kCloseLeft, kCloseTop, kButtonWidth, kButtonHeight));
    close_->setFont(ControlFont());
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &InterpretationWindow::CloseByButton);
}

void InterpretationWindow::Open() {
    if (open_) {
        raise();
        activateWindow();
        return;
    }
    open_ = true;
    pick_ = state_.DayPick;
    setWindowTitle(QString::fromStdString(InterpretationTitle(pick_.date, names_)));
    // Placed before showing so it does not appear elsewhere first, and again once shown,
    // when its frame is known.
    PlaceAtOwnerLowerLeft(this, kRightOfChartTwips, kAboveChartBottomTwips);
    show();
    PlaceAtOwnerLowerLeft(this, kRightOfChartTwips, kAboveChartBottomTwips);
    raise();
    activateWindow();

    RedrawSurface();
    const std::optional<InterpretationEntry> entry = InterpretationOfPick(pick_);
    text_->setPlainText(entry ? TranslatedText("Interpretation", std::string(entry->text))
                              : QString());
    close_->setFocus(Qt::OtherFocusReason);
}

void InterpretationWindow::DrawSurface(Canvas& canvas) const {
    canvas.Clear(kBackground);
    DrawInterpretationLines(canvas, pick_);
}

void InterpretationWindow::RedrawSurface() {
    QImage picture = NewPictureFor(*this);
    {
        QtCanvas canvas(&picture, width(), height());
        DrawSurface(canvas);
    }
    surface_ = std::move(picture);
    update();
}

void InterpretationWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (surface_.isNull()) {
        painter.fillRect(rect(), ToQColor(kBackground));
        return;
    }
    painter.drawImage(QPointF(0, 0), surface_);
}

void InterpretationWindow::CloseByButton() {
    closingByButton_ = true;
    close();
    closingByButton_ = false;
}

bool InterpretationWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // The chart rests for as long as the window is open, whatever enabled it meanwhile.
    if (open_ && (event->type() == QEvent::WindowActivate || event->type() == QEvent::FocusIn)) {
        port_.SetChartEnabled(false);
    }
    return handled;
}

void InterpretationWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is the Close button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CloseByButton();
        return;
    }
    QDialog::keyPressEvent(event);
}

void InterpretationWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!open_) return;
    open_ = false;
    // The Close button puts the saved chart view back; any other way out leaves the chart
    // fields alone (nothing changed them while the window was open).
    if (closingByButton_) {
        EndDayAnalysis(state_, port_);
    } else {
        ReturnToChart(state_, port_);
    }
    if (chart_) chart_->activateWindow();
}

}  // namespace cyc
