// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "ui/calendar_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "draw/view_print_jobs.h"
#include "model/core/date_format.h"
#include "model/core/twips.h"
#include "model/core/view_colours.h"
#include "platform/moon_pictures.h"
#include "platform/qt_canvas.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_printer_session.h"
#include "platform/qt_week_start.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_menus.h"
#include "platform/qt_window_placement.h"
#include "ui/export_dialog.h"
#include "ui/picture_view_widget.h"

namespace cyc {
namespace {

// The window's size and position before it is first placed, in twips; the constructor turns them
// into pixels with the horizontal logical DPI.
constexpr double kDesignWidthTwips = 5010;
constexpr double kDesignHeightTwips = 3240;
constexpr double kDesignLeftTwips = 4860;
constexpr double kDesignTopTwips = 4695;
// Both are handed to MinimumSizeSnap as equal width and height pairs, one for the minimum and one
// for the snap size.
constexpr double kMinimumTwips = 3000;
constexpr double kSnapTwips = 4000;

// The design size of a pressed day's moon picture; OnPressed only ever makes the picture larger
// than this.
constexpr double kMoonPictureTwips = 480;
// The share of the smaller unit side a moon picture takes on a large window: with 100 x 80 px
// units it is lround(0.85 * 80) = 68 px, if that beats the design size.
constexpr double kMoonCellShare = 0.85;
// Chooser sizes in twips; the text box sizes are only minimums that PlaceChoosers raises for a
// large font.
constexpr double kScrollHeightTwips = 255;
constexpr double kTextWidthTwips = 615;
constexpr double kTextHeightTwips = 315;

// Each tick moves the window icon on to the next moon phase picture.
constexpr int kMoonIntervalMs = 500;

}  // namespace

// A function-local static is built on first use and lives until the process ends, so the shown
// month and the placement flag outlast any one window object.
CalendarState& CalendarWindow::ProcessFields() {
    static CalendarState fields;
    return fields;
}

// When `fields` is null the window shares ProcessFields(); a caller that passes its own must keep
// it alive as long as the window.
CalendarWindow::CalendarWindow(AppState& state, const Clock& clock, const CalendarNames& names,
                               QWidget* chartWindow, CalendarState* fields)
    : QMainWindow(nullptr, Qt::Window),
      state_(state),
      clock_(clock),
      names_(names),
      chart_(chartWindow),
      fields_(fields ? *fields : ProcessFields()) {
    setObjectName(QStringLiteral("calendarWindow"));
    SetHelpTopic(this, QStringLiteral("calendar.html"));
    setWindowIcon(CalendarWindowIcon());
    // The chart window is the dialog's parent while it exists; the QPointer turns null once it is
    // destroyed, and then this window is used. A cancelled dialog gives an invalid colour, so
    // `initial` comes back unchanged.
    chooseColour_ = [this](Colour initial) {
        QWidget* owner = chart_ ? chart_.data() : static_cast<QWidget*>(this);
        const QColor chosen = QColorDialog::getColor(ToQColor(initial), owner);
        return chosen.isValid() ? FromQColor(chosen) : initial;
    };

    // The view must exist before the Build steps: the choosers and moon pictures are its children,
    // and the menu lambdas read its size.
    view_ = new PictureViewWidget(QStringLiteral("CalendarView"), this);
    setCentralWidget(view_);
    BuildMenus();
    BuildChoosers();
    BuildMoonPictures();

    // Created stopped; Redraw and ToggleLunarPhase start it only while lunar phases are on.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("moonTimer"));
    timer_->setInterval(kMoonIntervalMs);
    connect(timer_, &QTimer::timeout, this, &CalendarWindow::AnimateIcon);

    // The grid is laid out in view units, so every size change needs a fresh picture and new
    // chooser places.
    connect(view_, &PictureViewWidget::resized, this, &CalendarWindow::Redraw);
    // Pressing shows a day's moon picture; releasing hides it and redraws.
    connect(view_, &PictureViewWidget::pressed, this,
            [this](Qt::MouseButton, QPointF position) { OnPressed(position); });
    connect(view_, &PictureViewWidget::released, this, [this] { OnReleased(); });

    // A maximized calendar keeps the size the screen gives it.
    new MinimumSizeSnap(this, {kMinimumTwips, kMinimumTwips}, {kSnapTwips, kSnapTwips}, true);
    // These are only the first size and place; Open and Redraw may move the window beside the
    // chart.
    resize(TwipsToPx(kDesignWidthTwips), TwipsToPx(kDesignHeightTwips));
    move(TwipsToPx(kDesignLeftTwips), TwipsToPx(kDesignTopTwips));
}

CalendarWindow::~CalendarWindow() = default;

// One DPI, the horizontal one, is used for widths and heights alike.
int CalendarWindow::TwipsToPx(double twips) const {
    return TwipsToPixels(twips, logicalDpiX());
}

// The view is split into kCalendarUnits equal units each way; the *Place constants are in these
// units and are multiplied back to pixels.
double CalendarWindow::UnitWidth() const {
    return view_->width() / kCalendarUnits;
}
double CalendarWindow::UnitHeight() const {
    return view_->height() / kCalendarUnits;
}

namespace {

using CalendarMenuEntry = WindowMenuEntry<CalendarAction>;

// Count serves as the parent of the entries that sit directly on the menu bar.
constexpr CalendarAction kOnMenuBar = CalendarAction::Count;

// One entry per CalendarAction in enum order, giving the parent, whether it opens a menu (true for
// the four menus), object name and caption; the translation context must match the one BuildMenus
// passes.
constexpr std::array<CalendarMenuEntry, static_cast<std::size_t>(CalendarAction::Count)>
    kCalendarMenus{{
        {CalendarAction::CalendarMenu, kOnMenuBar, true, "calendarMenu",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "&Calendar")},
        {CalendarAction::EntireYear, CalendarAction::CalendarMenu, false, "entireYearAction",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "&Entire year")},
        {CalendarAction::PrintMenu, CalendarAction::CalendarMenu, true, "printMenu",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "&Print")},
        {CalendarAction::PrintLarge, CalendarAction::PrintMenu, false, "printLargeAction",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "P&rint HQ")},
        {CalendarAction::PrintPicture, CalendarAction::PrintMenu, false, "printAction",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "&Print")},
        {CalendarAction::Copy, CalendarAction::PrintMenu, false, "copyAction",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "&Copy")},
        {CalendarAction::Export, CalendarAction::CalendarMenu, false, "exportAction",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "Expor&t...")},
        {CalendarAction::Exit, CalendarAction::CalendarMenu, false, "exitAction",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "E&xit")},
        {CalendarAction::ViewMenu, kOnMenuBar, true, "viewMenu",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "&View")},
        {CalendarAction::Background, CalendarAction::ViewMenu, false, "backgroundAction",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "&Background")},
        {CalendarAction::ShowMenu, kOnMenuBar, true, "showMenu",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "&Show")},
        {CalendarAction::MoonPhases, CalendarAction::ShowMenu, false, "moonPhasesAction",
         QT_TRANSLATE_NOOP("cyc::CalendarWindow", "&Show Lunar Phase")},
    }};

}  // namespace

void CalendarWindow::BuildMenus() {
    const auto built = BuildWindowMenus(*menuBar(), kCalendarMenus, "cyc::CalendarWindow");
    actions_ = built.actions;
    // Kept apart because Redraw and OnPressed change their enabled and checked state on every
    // draw.
    entireYear_ = Action(CalendarAction::EntireYear);
    moon_ = Action(CalendarAction::MoonPhases);

    // Three exclusive choices under View; the chosen one is kept for the next start.
    QMenu* week = built.menus[static_cast<std::size_t>(CalendarAction::ViewMenu)]->addMenu(
        tr("First Day of &Week"));
    // The submenu and its action share one object name.
    week->setObjectName(QStringLiteral("firstDayOfWeekMenu"));
    week->menuAction()->setObjectName(QStringLiteral("firstDayOfWeekMenu"));
    // An action group is exclusive by default, so checking one first-day choice unchecks the other
    // two.
    auto* weekGroup = new QActionGroup(week);
    const struct {
        WeekStart start;
        const char* name;
        QString caption;
    } weekItems[] = {
        {WeekStart::Sunday, "sundayFirstAction", tr("&Sunday")},
        {WeekStart::Monday, "mondayFirstAction", tr("&Monday")},
        {WeekStart::Locale, "localeFirstAction",
         tr("&Locale Default (%1)")
             .arg(QString::fromStdString(names_.WeekdayName(state_.LocaleFirstWeekday)))},
    };
    for (const auto& weekItem : weekItems) {
        QAction* action = week->addAction(weekItem.caption);
        action->setObjectName(QString::fromLatin1(weekItem.name));
        action->setCheckable(true);
        // The starting check mirrors the stored choice; the Locale caption names the locale's own
        // first weekday.
        action->setChecked(state_.FirstDayOfWeek == weekItem.start);
        weekGroup->addAction(action);
        // `start` is captured by value because weekItems is a local array gone once BuildMenus
        // returns.
        connect(action, &QAction::triggered, this,
                [this, start = weekItem.start] { ChooseWeekStart(start); });
    }
    // Being checkable, its triggered signal carries the new checked state into ToggleLunarPhase.
    moon_->setCheckable(true);
    QAction* printHq = Action(CalendarAction::PrintLarge);
    QAction* printPicture = Action(CalendarAction::PrintPicture);
    QAction* copy = Action(CalendarAction::Copy);
    QAction* exportFile = Action(CalendarAction::Export);
    QAction* exit = Action(CalendarAction::Exit);
    QAction* background = Action(CalendarAction::Background);

    connect(entireYear_, &QAction::triggered, this, [this] {
        // Without a chart the item does nothing even if triggered; Redraw keeps its enabled state
        // current.
        if (state_.HasChart()) emit entireYearRequested();
    });
    connect(printHq, &QAction::triggered, this, [this] {
        // Both print items do nothing while no printer session was set.
        if (printer_) printer_->Print(CalendarPageJob(fields_, state_, clock_, names_));
    });
    connect(printPicture, &QAction::triggered, this, [this] {
        // The same picture Copy gives: the calendar without the choosers over it, drawn
        // afresh on the paper.
        if (!printer_) return;
        // The figures are computed once, and the paper gets the view's pixel width and height so
        // it keeps the window's proportions.
        const CalendarFigures figures = ComputeCalendarFigures(fields_, state_, clock_, names_);
        printer_->PrintDrawing(
            tr("Cyclarium calendar").toStdString(), view_->width(), view_->height(),
            [&figures](Canvas& canvas) { DrawCalendar(canvas, figures, Surface::Picture); });
    });
    connect(copy, &QAction::triggered, this, [this] {
        const CalendarFigures figures = ComputeCalendarFigures(fields_, state_, clock_, names_);
        // The braces end the canvas before the image goes to the clipboard.
        QImage picture = view_->NewPicture();
        {
            QtCanvas canvas(&picture, view_->width(), view_->height());
            DrawCalendar(canvas, figures, Surface::Picture);
        }
        CopyPictureToClipboard(picture);
    });
    connect(exportFile, &QAction::triggered, this, [this] {
        if (!exporter_) return;
        ExportSource source;
        source.what = tr("calendar");
        // The file name carries the shown year padded to four places and the month padded to two.
        source.baseName = QString::fromStdString("cyclarium-calendar-" +
                                                 FormatPadded(fields_.ShownMonth.Year, 4) + "-" +
                                                 FormatPadded(fields_.ShownMonth.Month, 2));
        source.windowSize = view_->size();
        // The figures are computed when the exporter draws, so the file shows the fields as they
        // are then.
        source.draw = [this](Canvas& canvas) {
            DrawCalendar(canvas, ComputeCalendarFigures(fields_, state_, clock_, names_),
                         Surface::Picture);
        };
        exporter_(std::move(source));
    });
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(background, &QAction::triggered, this, &CalendarWindow::ChooseBackground);
    connect(moon_, &QAction::triggered, this, &CalendarWindow::ToggleLunarPhase);
    // The starting state; Redraw sets it again each time.
    entireYear_->setEnabled(state_.HasChart());
}

void CalendarWindow::BuildChoosers() {
    // The bars are children of the view so they float over the picture; they stay hidden until
    // PlaceChoosers shows them.
    auto makeScroll = [this](const char* name, int low, int high, int largeStep, int value) {
        auto* bar = new QScrollBar(Qt::Horizontal, view_);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setRange(low, high);
        bar->setSingleStep(1);
        bar->setPageStep(largeStep);
        bar->setValue(value);
        // While the thumb is dragged only the text box follows; the calendar is redrawn
        // once the thumb is let go.
        bar->setTracking(false);
        bar->hide();
        return bar;
    };
    auto makeText = [this](const char* name, const QString& text) {
        auto* box = new QLineEdit(text, view_);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->hide();
        return box;
    };
    // The minimum is only a starting value; PlaceChoosers sets the stored one before they are
    // shown.
    monthScroll_ = makeScroll("monthBar", kMonthScrollMin, kMonthScrollMax, kMonthScrollLargeStep,
                              kMonthScrollMin);
    yearScroll_ =
        makeScroll("yearBar", kYearScrollMin, kYearScrollMax, kYearScrollLargeStep, kYearScrollMin);
    monthText_ = makeText("monthBox", QStringLiteral("1"));
    yearText_ = makeText("yearBox", QString());

    // With tracking off this fires on a release or a step click, not during a drag; it stores the
    // value and redraws.
    connect(monthScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        OnScrollChanged(monthScroll_, monthText_, fields_.MonthScroll, value);
    });
    connect(yearScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        OnScrollChanged(yearScroll_, yearText_, fields_.YearScroll, value);
    });
    // During a drag only the box follows the thumb.
    connect(monthScroll_, &QScrollBar::sliderMoved, this,
            [this](int position) { monthText_->setText(QString::number(position)); });
    connect(yearScroll_, &QScrollBar::sliderMoved, this,
            [this](int position) { yearText_->setText(QString::number(position)); });
    // The boxes only display the choosers' values: whatever gets into them is put back.
    connect(monthText_, &QLineEdit::textChanged, this,
            [this] { KeepTextAtScrollValue(monthText_, monthScroll_); });
    connect(yearText_, &QLineEdit::textChanged, this,
            [this] { KeepTextAtScrollValue(yearText_, yearScroll_); });
}

// The pictures start at design size; OnPressed resizes one when the units grow.
void CalendarWindow::BuildMoonPictures() {
    const int size = TwipsToPx(kMoonPictureTwips);
    for (int i = 0; i < kMoonPictureCount; ++i) {
        auto* picture = new QLabel(view_);
        picture->setObjectName(QStringLiteral("moonPicture%1").arg(i));
        picture->setPixmap(MoonPixmap(i, size, devicePixelRatioF()));
        picture->setFixedSize(size, size);
        // Presses and releases pass through to the view, so the release that hides the picture
        // still reaches it.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        picture->setAttribute(Qt::WA_TranslucentBackground, true);
        picture->hide();
        moons_[static_cast<std::size_t>(i)] = picture;
    }
}

void CalendarWindow::Open() {
    // Each Open returns to the current month, as StartAtToday does.
    fields_.StartAtToday = true;
    if (isMinimized()) showNormal();
    // Placed before showing so it does not appear elsewhere first, and again once shown,
    // when the window frame is known.
    const bool placing = !fields_.CalendarPlaced;
    // Only the first Open after a close places the window; closeEvent clears CalendarPlaced.
    if (placing) PlaceBesideChart();
    show();
    raise();
    activateWindow();
    Redraw();
    // A maximized window is left where the screen put it.
    if (placing && !isMaximized()) PlaceBesideChart();
}

void CalendarWindow::StartAtToday() {
    fields_.StartAtToday = true;
    if (isVisible()) Redraw();
}

// Lower right corners meet: a chart frame at left 100 and 800 wide with an own width of 300 gives
// left 100 + 800 - 300 = 600; KeepInsideScreen then corrects a place off the screen.
void CalendarWindow::PlaceBesideChart() {
    if (!chart_) return;
    const QRect chart = chart_->window()->frameGeometry();
    const QRect own = frameGeometry();
    move(chart.left() + chart.width() - own.width(), chart.top() + chart.height() - own.height());
    KeepInsideScreen(this);
}

void CalendarWindow::Redraw() {
    // A minimized window or an empty view has nothing to draw, and a zero view size would give
    // zero-sized units.
    if (isMinimized() || view_->width() <= 0 || view_->height() <= 0) return;

    // Only the value 1 counts as on.
    const bool lunarOn = state_.LunarPhaseOn == 1;
    moon_->setChecked(lunarOn);
    // Restarting a running timer would hold the animation back at every redraw.
    if (lunarOn && !timer_->isActive()) timer_->start();

    // Placing happens once per opening; a maximized window is never moved.
    if (!isMaximized() && !fields_.CalendarPlaced) {
        PlaceBesideChart();
        fields_.CalendarPlaced = true;
    }

    const CalendarFigures figures = ComputeCalendarFigures(fields_, state_, clock_, names_);
    // Runs before PlaceChoosers, which reads fields_.MonthScroll and YearScroll.
    KeepShownMonth(figures, fields_);
    QImage picture = view_->NewPicture();
    FontSpec font;
    {
        QtCanvas canvas(&picture, view_->width(), view_->height());
        DrawCalendar(canvas, figures, Surface::Window);
        // The font is read while the canvas still exists, for the chooser boxes.
        font = CalendarFont(canvas);
    }
    view_->SetPicture(std::move(picture));

    setWindowTitle(QString::fromStdString(figures.caption));
    PlaceChoosers(figures.choosersVisible, ToQFont(font));
    // OnPressed checks this enabled state, so no moon picture appears while the figures have none.
    moon_->setEnabled(figures.moonAvailable);
    entireYear_->setEnabled(state_.HasChart());
}

void CalendarWindow::PlaceChoosers(bool visible, const QFont& font) {
    // The text boxes speak in the calendar's own letters, so on a large window their
    // numbers are as readable as the words "Month" and "Year" beside them.
    monthText_->setFont(font);
    yearText_->setFont(font);
    {
        // The drawing has already chosen the month: setting the values must not draw again.
        const QSignalBlocker blockMonth(monthScroll_);
        const QSignalBlocker blockYear(yearScroll_);
        monthScroll_->setValue(fields_.MonthScroll);
        yearScroll_->setValue(fields_.YearScroll);
    }
    // The boxes show the bar value, which QScrollBar keeps inside its range, not the raw field.
    monthText_->setText(QString::number(monthScroll_->value()));
    yearText_->setText(QString::number(yearScroll_->value()));

    const double unitX = UnitWidth();
    const double unitY = UnitHeight();
    auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    const int scrollHeight = TwipsToPx(kScrollHeightTwips);
    const QFontMetrics metrics(font);
    // Wide enough for five digits of the calendar's font plus an 8 px margin, and never below the
    // design width.
    const int textWidth = std::max(TwipsToPx(kTextWidthTwips),
                                   metrics.horizontalAdvance(QStringLiteral("00000")) + 8);
    // A text box on a small window stops short of the scroll bar below it.
    const int roomAbove = px((kMonthScrollPlace.top - kMonthTextPlace.top) * unitY) - 1;
    // The height lies between 1 and the room above the bar, so a tight window squeezes the box
    // instead of covering the bar.
    const int textHeight = std::max(
        1, std::min(std::max(TwipsToPx(kTextHeightTwips), metrics.height() + 8), roomAbove));
    monthScroll_->setGeometry(px(kMonthScrollPlace.left * unitX), px(kMonthScrollPlace.top * unitY),
                              px(kMonthScrollPlace.width * unitX), scrollHeight);
    yearScroll_->setGeometry(px(kYearScrollPlace.left * unitX), px(kYearScrollPlace.top * unitY),
                             px(kYearScrollPlace.width * unitX), scrollHeight);
    monthText_->setGeometry(px(kMonthTextPlace.left * unitX), px(kMonthTextPlace.top * unitY),
                            textWidth, textHeight);
    yearText_->setGeometry(px(kYearTextPlace.left * unitX), px(kYearTextPlace.top * unitY),
                           textWidth, textHeight);
    // The four controls are always shown or hidden together.
    for (QWidget* chooser :
         {static_cast<QWidget*>(monthScroll_), static_cast<QWidget*>(yearScroll_),
          static_cast<QWidget*>(monthText_), static_cast<QWidget*>(yearText_)}) {
        chooser->setVisible(visible);
    }
}

// `field` refers into fields_, so the value is kept for the next drawing and the next window.
void CalendarWindow::OnScrollChanged(QScrollBar* bar, QLineEdit* text, std::int16_t& field,
                                     int value) {
    field = static_cast<std::int16_t>(value);
    text->setText(QString::number(bar->value()));
    Redraw();
}

// setText fires textChanged again; the equality check below is what ends that loop.
void CalendarWindow::KeepTextAtScrollValue(QLineEdit* text, const QScrollBar* bar) {
    // While the thumb is dragged the box shows where the thumb is.
    const int shown = bar->isSliderDown() ? bar->sliderPosition() : bar->value();
    const QString wanted = QString::number(shown);
    if (text->text() != wanted) text->setText(wanted);
}

void CalendarWindow::ChooseWeekStart(WeekStart start) {
    state_.FirstDayOfWeek = start;
    // Stored so the choice holds at the next start.
    StoreWeekStart(start);
    // The moon pictures sit on cells that have moved.
    HideMoonPictures();
    Redraw();
}

void CalendarWindow::ChooseBackground() {
    // A cancelled dialog returns the current background, which is stored and redrawn unchanged.
    const Colour chosen = chooseColour_(CalendarBackground(state_));
    state_.CalendarBackColor = chosen;
    Redraw();
}

// LunarPhaseOn is what Redraw reads to check the item and restart the timer.
void CalendarWindow::ToggleLunarPhase(bool on) {
    if (on) {
        timer_->start();
        state_.LunarPhaseOn = 1;
    } else {
        timer_->stop();
        // Turning phases off puts the plain icon back and hides any shown moon.
        setWindowIcon(CalendarWindowIcon());
        HideMoonPictures();
        state_.LunarPhaseOn = 0;
    }
}

void CalendarWindow::AnimateIcon() {
    // A stored index out of range, such as a negative one, starts again at picture 0.
    int index = fields_.MoonIconIndex;
    if (index < 0 || index >= kMoonPictureCount) index = 0;
    setWindowIcon(MoonIcon(index));
    fields_.MoonIconIndex = static_cast<std::int16_t>(NextMoonIconIndex(index));
}

void CalendarWindow::HideMoonPictures() {
    for (QLabel* picture : moons_) picture->hide();
}

void CalendarWindow::OnPressed(QPointF position) {
    // Unit coordinates of the press: a click at x 350 on a view whose units are 50 px wide gives
    // 7.
    if (!moon_->isEnabled()) return;
    const double x = position.x() / UnitWidth();
    const double y = position.y() / UnitHeight();
    const std::optional<MoonPicturePlace> place = MoonPictureForPress(fields_, x, y);
    // A place is looked up first, but nothing shows unless phases are also checked.
    if (!place || !moon_->isChecked()) return;
    QLabel* picture = moons_[static_cast<std::size_t>(place->index)];
    // Never smaller than designed; on a window made large the picture grows with the
    // cells, so the moon of a day is not a dot in a big square.
    const int size = std::max(
        TwipsToPx(kMoonPictureTwips),
        static_cast<int>(std::lround(kMoonCellShare * std::min(UnitWidth(), UnitHeight()))));
    // The pictures are square, so comparing the width suffices; the pixmap is rebuilt only when
    // the size changes.
    if (picture->width() != size) {
        picture->setFixedSize(size, size);
        picture->setPixmap(MoonPixmap(place->index, size, devicePixelRatioF()));
    }
    // The place's column and row are in units and are scaled back to pixels.
    picture->move(static_cast<int>(std::lround(place->column * UnitWidth())),
                  static_cast<int>(std::lround(place->row * UnitHeight())));
    picture->show();
    picture->raise();
}

void CalendarWindow::OnReleased() {
    HideMoonPictures();
    Redraw();
}

bool CalendarWindow::event(QEvent* event) {
    // Qt handles the event first; activation then redraws so changes made while another window was
    // active show up.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) Redraw();
    return handled;
}

void CalendarWindow::closeEvent(QCloseEvent* event) {
    // LunarPhaseOn is left as it is, so the next Redraw restarts the timer if phases are still on.
    timer_->stop();
    HideMoonPictures();
    setWindowIcon(CalendarWindowIcon());
    // Cleared so the next Open places the window beside the chart again.
    fields_.CalendarPlaced = false;
    event->accept();
    emit closed();
}

}  // namespace cyc
