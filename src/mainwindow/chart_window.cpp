// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "mainwindow/chart_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "draw/chart_pages_job.h"
#include "draw/closing_wipe.h"
#include "draw/month_printing.h"
#include "draw/readout.h"
#include "mainwindow/toolbar_icon_widget.h"
#include "model/book/birth_list.h"
#include "model/commands/day_pick.h"
#include "model/commands/message_presenter.h"
#include "model/commands/month_navigation.h"
#include "model/core/date_format.h"
#include "model/core/defaults.h"
#include "model/core/twips.h"
#include "model/files/day_values_csv.h"
#include "model/files/ics_calendar.h"
#include "model/files/settings_file.h"
#include "model/menus/menu_tree.h"
#include "model/menus/toolbar_layout.h"
#include "platform/app_icon_pictures.h"
#include "platform/qt_canvas.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_printer_session.h"
#include "platform/qt_strings.h"
#include "platform/qt_translation.h"
#include "platform/qt_window_behaviour.h"
#include "platform/qt_window_placement.h"
#include "ui/about_dialog.h"
#include "ui/adjust_cycles_dialog.h"
#include "ui/birth_book_window.h"
#include "ui/calendar_window.h"
#include "ui/date_dialog.h"
#include "ui/day_list_window.h"
#include "ui/export_dialog.h"
#include "ui/help_window.h"
#include "ui/interpretation_window.h"
#include "ui/picture_view_widget.h"
#include "ui/print_months_dialog.h"
#include "ui/reader_window.h"
#include "ui/style_dialog.h"
#include "ui/year_window.h"

namespace cyc {
namespace {

// Window sizes in twips, 1/1440 inch, turned into pixels at the window's logical DPI; at 96 DPI
// the design size is about 564 by 376 pixels.
constexpr double kDesignWidthTwips = 8460;
constexpr double kDesignHeightTwips = 5640;
constexpr double kMinimumWidthTwips = 6900;
constexpr double kMinimumHeightTwips = 5900;
constexpr double kSnapWidthTwips = 7000;
constexpr double kSnapHeightTwips = 6000;

// "2026-12" for the file names offered.
QString YearMonthName(int year, int month) {
    // Year padded to four digits and month to two, so March 2026 gives "2026-03".
    return ToQString(FormatPadded(year, 4) + "-" + FormatPadded(month, 2));
}

}  // namespace

// The order matters: menus come before the toolbar because each icon looks up its menu action, and
// SyncMenus runs after both because it sets icon visibility and tips; quit_ is what CloseProgram
// finally calls to end the program.
ChartWindow::ChartWindow(AppState& state, const Clock& clock, const CalendarNames& names,
                         std::filesystem::path settingsFile, MessagePresenter& messages,
                         QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      clock_(clock),
      names_(names),
      messages_(messages),
      commands_(state, *this, clock, std::move(settingsFile)),
      printer_(std::make_unique<PrinterSession>(this)),
      quit_([] { QApplication::quit(); }) {
    setObjectName(QStringLiteral("chartWindow"));
    setWindowTitle("Cyclarium");
    printer_->SetPdfNotice([this](const QString& path) {
        messages_.ShowMessage(this, tr("Print").toStdString(), PdfSavedMessage(path).toStdString());
    });
    setWindowIcon(AppIcon());
    view_ = new PictureViewWidget(QStringLiteral("ChartView"), this);
    // The view reports moves with no button held too, so OnChartMoved can follow the pointer while
    // a pick is pending.
    view_->ReportAllMoves(true);
    setCentralWidget(view_);
    BuildMenus();
    BuildToolbar();
    SyncMenus();
    connect(view_, &PictureViewWidget::resized, this, [this] { RedrawChart(); });
    connect(view_, &PictureViewWidget::pressed, this, &ChartWindow::OnChartPressed);
    connect(view_, &PictureViewWidget::moved, this, &ChartWindow::OnChartMoved);
    // The snap gets the minimum size and the size to snap to, both in twips; RefreshChartWindow
    // asks it to snap before each redraw.
    snap_ = new MinimumSizeSnap(this, {kMinimumWidthTwips, kMinimumHeightTwips},
                                {kSnapWidthTwips, kSnapHeightTwips});
    // Resizing last lets the view's resized signal, already connected, draw the first chart.
    resize(TwipsToPx(kDesignWidthTwips), TwipsToPx(kDesignHeightTwips));
}

ChartWindow::~ChartWindow() = default;

int ChartWindow::TwipsToPx(double twips) const {
    return TwipsToPixels(twips, logicalDpiX());
}

// One pass over the tree: each menu must appear before any entry that names it as parent, or
// menus.at throws.
void ChartWindow::BuildMenus() {
    std::map<MenuItem, QMenu*> menus;
    for (const MenuEntry& entry : ChartMenuTree()) {
        QMenu* parentMenu = entry.parent == kMenuBar ? nullptr : menus.at(entry.parent);
        switch (entry.kind) {
            case MenuEntryKind::Menu: {
                const QString caption = MenuCaption(entry.caption, parentMenu == nullptr);
                QMenu* menu =
                    parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
                menu->setObjectName(ToQString(ObjectNameOf(entry)));
                menu->setToolTipsVisible(true);  // says why an item is disabled
                menus[entry.item] = menu;
                // A submenu's own action is kept too, so SyncMenus can set its caption, enabled
                // and visible state like any command.
                actions_[IndexOf(entry.item)] = menu->menuAction();
                break;
            }
            case MenuEntryKind::Separator:
                parentMenu->addSeparator();
                break;
            case MenuEntryKind::Rule:
                // A rule is a disabled item showing its caption, which can never be chosen.
                parentMenu->addAction(ToQString(entry.caption))->setEnabled(false);
                break;
            case MenuEntryKind::Command:
                actions_[IndexOf(entry.item)] = AddCommand(*parentMenu, entry);
                break;
        }
    }
    // The language menu goes after the tree's entries, at the end of the Options menu; the tree
    // must hold OptionsMenu or at throws.
    BuildLanguageMenu(menus.at(MenuItem::OptionsMenu));
    // Qt keeps a single mark in each group between two views of the state as well.
    std::map<MenuGroup, QActionGroup*> groups;
    // A second pass, since every action must exist before it joins a group; groups are made on
    // first use of each MenuGroup.
    for (const MenuEntry& entry : ChartMenuTree()) {
        if (entry.group == MenuGroup::None) continue;
        QActionGroup*& group = groups[entry.group];
        if (!group) group = new QActionGroup(this);
        group->addAction(Action(entry.item));
    }
}

// The language of the windows: the system's, or one chosen here. The choice is stored at
// once and takes effect at the next start, when every window is made in the new language.
void ChartWindow::BuildLanguageMenu(QMenu* options) {
    options->addSeparator();
    QMenu* menu = options->addMenu(tr("&Language"));
    menu->setObjectName(QStringLiteral("Language"));
    auto* group = new QActionGroup(this);
    const QString chosen = ChosenLanguageSetting();
    // Each choice is a checkable action in one exclusive group, marked when its setting is the one
    // stored now.
    const auto add = [&](const QString& setting, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QStringLiteral("Language_") + setting);
        action->setCheckable(true);
        action->setChecked(setting == chosen);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, setting] {
            // Choosing the stored setting again does nothing; otherwise the setting is stored even
            // when no message follows.
            if (setting == ChosenLanguageSetting()) return;
            StoreLanguageSetting(setting);
            const QString language = ResolveLanguage(setting, QLocale::system().uiLanguages());
            // No message when the choice resolves to the language already in use, as when the
            // system language is chosen and the system speaks the language running now.
            if (language == LanguageInUse()) return;
            messages_.ShowMessage(
                this, tr("Language").toStdString(),
                tr("Cyclarium will speak the chosen language when it starts again.").toStdString());
        });
    };
    add(QStringLiteral("system"), tr("&System Language"));
    // Each language by its own name, as a user looks for it.
    add(QStringLiteral("en"), QStringLiteral("&English"));
    add(QStringLiteral("de"), QStringLiteral("&Deutsch"));
}

QAction* ChartWindow::AddCommand(QMenu& menu, const MenuEntry& entry) {
    QAction* action = menu.addAction(MenuCaption(entry.caption, false));
    action->setObjectName(ToQString(ObjectNameOf(entry)));
    action->setCheckable(entry.checkable);
    QList<QKeySequence> keys;
    // Shortcuts come as one string split at semicolons, empty pieces skipped, so "Ctrl+P;F2" gives
    // two key sequences and an empty string gives none.
    for (const QString& key : QString::fromLatin1(entry.shortcuts).split(u';', Qt::SkipEmptyParts))
        keys.append(QKeySequence::fromString(key, QKeySequence::PortableText));
    action->setShortcuts(keys);
    if (entry.item == MenuItem::HelpIndex) {
        // F1 opens the help from every window of the program, also while the chart rests
        // with its menus disabled: the window itself carries the shortcut as well as its
        // menu.
        action->setShortcutContext(Qt::ApplicationShortcut);
        addAction(action);
    }
    // Every command goes through RunMenuCommand, and the menus are synced right after so captions,
    // marks and enabled states follow what it changed.
    connect(action, &QAction::triggered, this, [this, item = entry.item] {
        commands_.RunMenuCommand(item);
        SyncMenus();
    });
    return action;
}

// Icons are children of the view, so they float over the chart picture; PlaceToolbarIcons sets
// where each one stands.
void ChartWindow::BuildToolbar() {
    for (const ToolbarIcon& icon : kToolbarIcons) {
        auto* widget = new ToolbarIconWidget(icon.Index(), view_);
        widget->setObjectName(QStringLiteral("icon") + QString::fromLatin1(icon.name));
        icons_[static_cast<std::size_t>(icon.Index())] = widget;
        connect(widget, &ToolbarIconWidget::pressedDown, this, [this](int index, bool down) {
            // A pressed icon is placed differently from a resting one, so each press and release
            // places the icons again.
            iconPressed_[static_cast<std::size_t>(index)] = down;
            PlaceToolbarIcons();
        });
        // The icon runs its menu item's action and rests when the item does.
        QAction* action = Action(icon.action);
        connect(widget, &QAbstractButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, widget,
                [widget, action] { widget->setEnabled(action->isEnabled()); });
        // The enabled state is copied once at start, since the changed signal only reports later
        // changes.
        widget->setEnabled(action->isEnabled());
    }
}

// Throws std::out_of_range when the item's index lies outside actions_.
QAction* ChartWindow::Action(MenuItem item) const {
    return actions_.at(IndexOf(item));
}

ToolbarIconWidget* ChartWindow::Icon(ToolbarIconId id) const {
    return icons_.at(static_cast<std::size_t>(IconIndex(id)));
}

MenuView ChartWindow::Menus() const {
    return DeriveMenuView(state_);
}

void ChartWindow::SyncMenus() {
    const MenuView view = Menus();
    for (const MenuEntry& entry : ChartMenuTree()) {
        // Count marks the end of the items and has no action of its own.
        if (entry.item == MenuItem::Count) continue;
        QAction* action = Action(entry.item);
        const MenuItemState& item = view.Item(entry.item);
        // Captions are set on every sync, since the menu view can change them with the state.
        action->setText(MenuCaption(item.caption, entry.parent == kMenuBar));
        if (action->isCheckable()) action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
        // Hints are translated in the Menu context; an empty hint clears the tip.
        action->setToolTip(item.hint.empty() ? QString() : TranslatedText("Menu", item.hint));
    }
    // icons_ and the view's icon lists share one index, the icon's Index().
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->setVisible(view.iconVisible[i]);
        const std::string& tip = view.iconToolTip[i];
        icons_[i]->setToolTip(tip.empty() ? QString() : TranslatedText("Toolbar", tip));
    }
    // An open export dialog offers what the chart shows now: a second person or the
    // secondary cycles leave no risky days to export.
    if (exportDialog_ && exportDialog_->parentWidget() == this && exportDialog_->isVisible())
        exportDialog_->Offer(ChartExport());
}

void ChartWindow::CentreOnScreen() {
    // Falls back to the primary screen; with no screen at all the window stays where it is.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Integer centring: a 564-pixel window on a 1920-pixel screen at x 0 goes to x 678.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    KeepInsideScreen(this);
}

void ChartWindow::RefreshChartWindow(bool keepReadout) {
    // Nothing is drawn once closing has begun, so the closing wipe is not painted over.
    if (closing_) return;
    // Centring and the defaults happen once, on the first refresh; event() refreshes on activation
    // only after this has happened.
    if (!firstShowDone_) {
        CentreOnScreen();
        ApplyDefaults(state_, clock_, commands_.SettingsFile());
        firstShowDone_ = true;
    }
    view_->SetBackground(ToQColor(state_.BackColor));
    // The size is snapped before drawing so the chart is drawn at the size the window keeps.
    snap_->SnapNow();
    RedrawChart(keepReadout);
    // The open list of found days keeps the focus: the chart only shows what it chose.
    if (state_.Analysis != DayAnalysis::None && dayListWindow_) dayListWindow_->TakeFocus();
    SyncMenus();
}

void ChartWindow::PrintRequestedMonths(const PrintRequest& request) {
    const std::vector<AppState> months = MonthPages(state_, request);
    // MonthPages can give fewer months than asked for, and the message says so before printing the
    // rest.
    if (static_cast<int>(months.size()) < request.months && !closing_) {
        messages_.ShowMessage(this, kLastMonthTitle, kLastMonthMessage);
    }
    bool done = false;
    if (!months.empty() && !closing_) {
        // Print reports whether the job was printed; a cancelled dialog or preview leaves done
        // false.
        done = printer_->Print(ChartPagesJob(months, names_, printer_->SetUpLandscape()));
    }
    // The chart moves on past the printed months; a cancelled preview printed none, so
    // the chart stays where it was.
    if (done) StepPastPrintedMonths(state_, request.months);
    // The window is refreshed whether or not anything was printed.
    RefreshChartWindow();
}

bool ChartWindow::SetUpPrinter() {
    return printer_->SetUp();
}

void ChartWindow::UseChartPicture(PictureUse use) {
    // A fresh drawing of what the window shows, in the window's frame and text size but
    // without its own marks: an image for the clipboard, vectors and text on paper.
    const ChartFigures figures = ComputeChartFigures(state_);
    // The frame is the window's own, in its size and text size, for the clipboard picture and the
    // paper alike.
    const ChartFrame frame = Frame().WindowPicture();
    const auto draw = [&](Canvas& canvas) { DrawChart(canvas, state_, figures, names_, frame); };
    if (use == PictureUse::Copy) {
        QImage picture = view_->NewPicture();
        {
            QtCanvas canvas(&picture, frame.DeviceWidth(), frame.DeviceHeight());
            draw(canvas);
        }
        CopyPictureToClipboard(picture);
        return;
    }
    // On paper the same draw function runs through the printer session, in the window's device
    // size and the orientation chosen at printer set-up.
    printer_->PrintDrawing(tr("Cyclarium chart").toStdString(), frame.DeviceWidth(),
                           frame.DeviceHeight(), draw, printer_->SetUpLandscape());
}

ExportDialog* ChartWindow::Export() const {
    return exportDialog_.data();
}

ExportSource ChartWindow::ChartExport() {
    ExportSource source;
    source.what = tr("chart");
    const bool chart = state_.HasChart();
    // With a chart for March 2026 the base name is "cyclarium-chart-2026-03"; without a chart it
    // is "cyclarium-chart" and the month is empty.
    const QString month =
        chart ? YearMonthName(state_.ChartMonth.Year, state_.ChartMonth.Month) : QString();
    source.baseName = QStringLiteral("cyclarium-chart") + (chart ? "-" + month : QString());
    source.windowSize = view_->size();
    // The picture as Copy gives it: the window's chart without its own marks, drawn at the
    // size the file asks for.
    source.draw = [this](Canvas& canvas) { DrawChart(canvas, state_, names_, Surface::Picture); };
    // The calendar file starts at the clock's current month, not the month the chart shows.
    const Moment now = clock_.Now();
    source.calendarBaseName =
        QStringLiteral("cyclarium-risky-days-") + YearMonthName(now.year, now.month);
    source.calendarStart = ToQString(FormatMonthYear(MakeDate(now.year, now.month, 1), names_));
    // The month count comes from the dialog; now is fixed when the export is offered, while the
    // state is read when the file is written.
    source.calendar = [this, now](int months) {
        return ICalendarText(CriticalDaysOfMonths(state_, now.year, now.month, months),
                             state_.FirstBirth, clock_.NowUtc());
    };
    // A refusal text is set in each case where no calendar can be made: no birth date, two
    // persons, or secondary cycles shown.
    if (!chart) {
        source.calendarRefusal = tr("Enter a birth date first.");
    } else if (state_.TwoPersons() || state_.SecondaryShown()) {
        source.calendarRefusal =
            tr("Risky days are listed for one person and the primary or I-Ching cycles.");
    }
    source.valuesBaseName = QStringLiteral("cyclarium-values") + (chart ? "-" + month : QString());
    source.values = [this] { return DayValuesCsv(state_); };
    if (!chart) source.valuesRefusal = tr("Enter a birth date first.");
    return source;
}

void ChartWindow::OpenExport(QWidget* from, ExportSource source) {
    // One dialog at a time; it is made anew when a different window asks for it, so it always
    // belongs to the window that asked.
    if (exportDialog_ && exportDialog_->parentWidget() != from) delete exportDialog_;
    if (!exportDialog_) {
        // The dialog starts in the folder that holds the settings file; a file chooser set earlier
        // is handed to each new dialog.
        exportDialog_ = new ExportDialog(commands_.SettingsFile().parent_path(), messages_, from);
        if (exportChooser_) exportDialog_->SetFileChooser(exportChooser_);
    }
    exportDialog_->Open(std::move(source));
}

void ChartWindow::OpenPrintMonths() {
    if (!printMonthsDialog_) {
        // Made once and reused; the connection is made only with it, so it is never doubled.
        printMonthsDialog_ = std::make_unique<PrintMonthsDialog>(state_, clock_, names_, this);
        // The job's preview is a dialog of its own, so it starts after the click on OK.
        connect(printMonthsDialog_.get(), &PrintMonthsDialog::confirmed, this,
                [this](const PrintRequest& request) {
                    // The request is captured by value because the queued call runs after the
                    // signal's argument has gone.
                    RefreshChartWindow();
                    QTimer::singleShot(0, this, [this, request] { PrintRequestedMonths(request); });
                });
    }
    printMonthsDialog_->Open();
}

ChartFrame ChartWindow::Frame() const {
    // The frame maps the view's pixel size and the horizontal DPI to chart coordinates.
    return ChartFrame(state_, view_->width(), view_->height(), logicalDpiX());
}

void ChartWindow::RedrawChart(bool keepReadout) {
    // Nothing is drawn while closing, while minimized or while the view has no area.
    if (closing_ || isMinimized() || view_->width() <= 0 || view_->height() <= 0) return;
    const ChartFigures figures = ComputeChartFigures(state_);
    QImage picture = view_->NewPicture();
    {
        QtCanvas canvas(&picture, view_->width(), view_->height());
        DrawChart(canvas, state_, figures, names_, Frame());
    }
    // The picture on screen is this chart with what presses wrote under it since; when the
    // chart drawn again is the same, the screen keeps that readout.
    if (keepReadout && picture == lastChart_) {
        PlaceToolbarIcons();
        return;
    }
    // The new picture is kept for the next comparison before it is handed to the view.
    lastChart_ = picture;
    view_->SetPicture(std::move(picture));
    PlaceToolbarIcons();
}

void ChartWindow::PlaceToolbarIcons() {
    // One frame is computed for all icons so each is placed against the same chart size.
    const ChartFrame frame = Frame();
    for (const ToolbarIcon& icon : kToolbarIcons) {
        const auto i = static_cast<std::size_t>(icon.Index());
        const PixelRect place = ToolbarIconPlace(frame, icon.id, iconPressed_[i]);
        icons_[i]->setGeometry(place.left, place.top, place.width, place.height);
    }
}

DateDialog* ChartWindow::CurrentDateDialog() const {
    // Picks the same dialog as OpenDateDialog, so callers get the one that is open for the current
    // mode.
    return state_.TwoPersons() ? pairDialog_.get() : birthDialog_.get();
}

void ChartWindow::OpenWindow(ChartWindowId window) {
    // Each window is made on first use and reused afterwards; an id with no case and no registered
    // opener does nothing.
    switch (window) {
        case ChartWindowId::AdjustCycles:
            if (!adjustDialog_)
                adjustDialog_ = std::make_unique<AdjustCyclesDialog>(state_, *this, this);
            adjustDialog_->Open();
            break;
        case ChartWindowId::About:
            if (!aboutDialog_)
                aboutDialog_ =
                    std::make_unique<AboutDialog>(this, commands_.SettingsFile().parent_path());
            aboutDialog_->Open();
            break;
        case ChartWindowId::Reader:
            if (!readerWindow_) {
                readerWindow_ = std::make_unique<ReaderWindow>(this);
                readerWindow_->SetPrinter(printer_.get());
            }
            readerWindow_->Open();
            break;
        case ChartWindowId::Help:
            // A window of its own, not owned by the chart window, so that it can stay
            // open beside it and be found by its title.
            if (!helpWindow_) helpWindow_ = std::make_unique<HelpWindow>();
            {
                // F1 in another window of the program opens the page about that window.
                const QString topic = HelpTopic(QApplication::activeWindow());
                // An empty topic, as for a window that has none, opens the index page.
                helpWindow_->OpenAt(topic.isEmpty() ? QStringLiteral("index.html") : topic);
            }
            break;
        case ChartWindowId::DayList:
            OpenDayList();
            break;
        case ChartWindowId::Interpretation:
            OpenInterpretation();
            break;
        case ChartWindowId::Calendar:
            OpenCalendar();
            break;
        case ChartWindowId::EntireYear:
            OpenYear();
            break;
        case ChartWindowId::PrintMonths:
            OpenPrintMonths();
            break;
        case ChartWindowId::Export:
            OpenExport(this, ChartExport());
            break;
        default:
            if (const auto opener = openers_.find(window); opener != openers_.end()) {
                opener->second();
            }
            break;
    }
}

void ChartWindow::OpenCalendar() {
    if (!calendarWindow_) {
        // Top-level windows of their own beside the chart, owned here.
        calendarWindow_ = std::make_unique<CalendarWindow>(state_, clock_, names_, this);
        calendarWindow_->SetPrinter(printer_.get());
        // Closing the calendar clears its open flag and syncs the menus so the menu shows it as
        // closed.
        connect(calendarWindow_.get(), &CalendarWindow::closed, this, [this] {
            state_.CalendarOpen = false;
            SyncMenus();
        });
        connect(calendarWindow_.get(), &CalendarWindow::entireYearRequested, this,
                [this] { OpenYear(); });
        // Exports from the calendar go through OpenExport with the calendar window as owner.
        calendarWindow_->SetExporter(
            [this](ExportSource source) { OpenExport(calendarWindow_.get(), std::move(source)); });
    }
    calendarWindow_->Open();
}

void ChartWindow::OpenDayList() {
    if (!dayListWindow_) {
        dayListWindow_ = std::make_unique<DayListWindow>(state_, *this, names_, this);
    }
    dayListWindow_->Open();
}

void ChartWindow::OpenInterpretation() {
    if (!interpretationWindow_) {
        interpretationWindow_ = std::make_unique<InterpretationWindow>(state_, *this, names_, this);
    }
    interpretationWindow_->Open();
}

void ChartWindow::OpenYear() {
    if (!yearWindow_) {
        yearWindow_ = std::make_unique<YearWindow>(state_, names_, this);
        yearWindow_->SetPrinter(printer_.get());
        // Exports from the year window likewise name the year window as owner.
        yearWindow_->SetExporter(
            [this](ExportSource source) { OpenExport(yearWindow_.get(), std::move(source)); });
    }
    yearWindow_->Open();
}

void ChartWindow::SetChartEnabled(bool enabled) {
    // Disables the menu bar and the view together; HandBackToRestingWindow turns both back on when
    // no window holds the chart.
    menuBar()->setEnabled(enabled);
    view_->setEnabled(enabled);
}

template <typename Draw>
PickStep ChartWindow::DrawOnScreen(const ChartFrame& frame, Draw draw) {
    // Draws straight on the view's screen image, over the chart and any readout already there, not
    // on a fresh picture.
    QImage& screen = view_->Screen();
    // With no screen image there is nothing to draw on and no pick step follows.
    if (screen.isNull()) return PickStep::None;
    PickStep step = PickStep::None;
    {
        QtCanvas canvas(&screen, view_->width(), view_->height());
        SetChartScale(canvas, frame);
        // The draw function's pick step is returned for the caller to act on after the canvas has
        // ended.
        step = draw(canvas);
    }
    // update schedules a repaint rather than painting at once.
    view_->update();
    return step;
}

void ChartWindow::OnChartPressed(Qt::MouseButton button, QPointF position) {
    // Any button other than left and right counts as Middle.
    const MouseButton which = button == Qt::LeftButton    ? MouseButton::Left
                              : button == Qt::RightButton ? MouseButton::Right
                                                          : MouseButton::Middle;
    const ReadoutContext context{state_, *this, clock_, names_};
    const ChartFrame frame = Frame();
    // Pixel position turned into chart coordinates through the same frame used for drawing.
    const double x = frame.UserX(position.x());
    const double y = frame.UserY(position.y());
    const PickStep step = DrawOnScreen(
        frame, [&](Canvas& canvas) { return PressOnChart(canvas, frame, context, which, x, y); });
    // The pick step is taken after the screen is drawn, with the x of the press.
    TakePickStep(context, step, x);
    SyncMenus();
}

void ChartWindow::OnChartMoved(QPointF position) {
    // Moves matter only while a pick is pending; the rest of the time they cost nothing.
    if (!state_.HasChart() || !state_.PickPending) return;
    const ReadoutContext context{state_, *this, clock_, names_};
    const ChartFrame frame = Frame();
    const double x = frame.UserX(position.x());
    const double y = frame.UserY(position.y());
    const PickStep step = DrawOnScreen(
        frame, [&](Canvas& canvas) { return MoveOverChart(canvas, frame, context, x, y); });
    // A move carries the pick step on the same way a press does.
    TakePickStep(context, step, x);
    SyncMenus();
}

Colour ChartWindow::ChooseColour(Colour initial) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), this);
    // A cancelled colour dialog returns an invalid colour, so the initial colour is kept.
    return chosen.isValid() ? FromQColor(chosen) : initial;
}

void ChartWindow::SetPointer(PointerShape shape) {
    switch (shape) {
        case PointerShape::Arrow:
            // The arrow is the view's default cursor, restored by unsetting.
            view_->unsetCursor();
            break;
        case PointerShape::Crosshair:
            view_->setCursor(Qt::CrossCursor);
            break;
        case PointerShape::SizeAll:
            view_->setCursor(Qt::SizeAllCursor);
            break;
    }
}

void ChartWindow::OpenDateBook(BookMode mode) {
    // The book's file lives beside the settings file.
    if (!bookWindow_) {
        // Made once; the path is found from the settings file's folder.
        bookWindow_ = std::make_unique<BirthBookWindow>(
            state_, *this, messages_, BirthListPath(commands_.SettingsFile().parent_path()), this);
    }
    bookWindow_->Open(mode);
}

void ChartWindow::OpenDateDialog(const DateRun& run) {
    // Single and pair dialogs are kept apart, each made once in its own mode.
    auto& dialog = state_.TwoPersons() ? pairDialog_ : birthDialog_;
    if (!dialog) {
        dialog = std::make_unique<DateDialog>(
            state_, clock_, *this,
            state_.TwoPersons() ? DateDialogMode::Pair : DateDialogMode::Single, this);
    }
    dialog->Open(run);
}

void ChartWindow::OpenStyleDialog(StyleTarget target) {
    // One style dialog serves every target and is told the target on each open.
    if (!styleDialog_) styleDialog_ = std::make_unique<StyleDialog>(state_, *this, this);
    styleDialog_->Open(target);
}

void ChartWindow::CalendarToToday() {
    // Does nothing when the calendar was never opened.
    if (calendarWindow_) calendarWindow_->StartAtToday();
}

void ChartWindow::Beep() {
    messages_.Beep();
}

void ChartWindow::ShowMessage(const std::string& title, const std::string& text) {
    messages_.ShowMessage(this, title, text);
}

bool ChartWindow::AskYesNo(const std::string& title, const std::string& text) {
    return messages_.AskYesNo(this, title, text);
}

bool ChartWindow::event(QEvent* event) {
    // The base class handles the event first; the refresh only follows it.
    const bool handled = QMainWindow::event(event);
    // Another window may have changed what the chart shows; if nothing changed, the
    // readout of the last press stays.
    if (event->type() == QEvent::WindowActivate && firstShowDone_) {
        // true keeps the readout when the chart drawn again is unchanged.
        RefreshChartWindow(true);
        HandBackToRestingWindow();
    }
    return handled;
}

void ChartWindow::HandBackToRestingWindow() {
    if (closing_) return;
    // The chart rests while the book, the list of days or an interpretation is open: it
    // hands the activation back, and shows that window again wherever it went, so a
    // resting chart always has its answer in sight.
    QWidget* resting = nullptr;
    // The book comes first, then the day list, then the interpretation; only the first open one is
    // brought back.
    if (bookWindow_ && bookWindow_->IsOpen()) {
        resting = bookWindow_.get();
    } else if (dayListWindow_ && dayListWindow_->IsOpen()) {
        resting = dayListWindow_.get();
    } else if (interpretationWindow_ && interpretationWindow_->IsOpen()) {
        resting = interpretationWindow_.get();
    }
    if (resting == nullptr) {
        // Nothing holds the chart: it must not stay disabled with nothing to answer.
        if (!menuBar()->isEnabled()) SetChartEnabled(true);
        return;
    }
    // A minimized or hidden window is shown normal again before being raised and activated.
    if (resting->isMinimized() || !resting->isVisible()) resting->showNormal();
    resting->raise();
    resting->activateWindow();
}

void ChartWindow::PlayClosingWipe() {
    // Starts from the picture on screen, or from a fresh picture when there is none.
    QImage picture = view_->Picture().isNull() ? view_->NewPicture() : view_->Picture();
    const int total = ClosingWipeLineCount();
    constexpr int kBatch = 12;
    // Batches of 12 lines: a total of 100 gives batches starting at 0, 12 up to 96, nine in all,
    // each drawing lines first to first plus 11.
    for (int first = 0; first < total; first += kBatch) {
        {
            QtCanvas canvas(&picture, view_->width(), view_->height());
            SetChartScale(canvas, Frame());
            DrawClosingWipeLines(canvas, first, first + kBatch - 1);
        }
        view_->SetPicture(picture);
        // While visible, each batch is painted at once and followed by a 6 ms pause; a hidden
        // window only has its picture changed.
        if (isVisible()) {
            view_->repaint();
            QThread::msleep(6);
        }
    }
}

void ChartWindow::CloseProgram() {
    // A second call, for example from closeEvent after quit, returns at once.
    if (closing_) return;
    if (helpWindow_) helpWindow_->close();
    if (birthDialog_) birthDialog_->close();
    if (pairDialog_) pairDialog_->close();
    if (adjustDialog_) adjustDialog_->close();
    if (styleDialog_) styleDialog_->close();
    if (readerWindow_) readerWindow_->close();
    if (aboutDialog_) aboutDialog_->close();
    if (calendarWindow_) calendarWindow_->close();
    if (dayListWindow_) dayListWindow_->close();
    if (interpretationWindow_) interpretationWindow_->close();
    if (yearWindow_) yearWindow_->close();
    if (printMonthsDialog_) printMonthsDialog_->close();
    // Hidden, not cancelled: a cancelled two-person take would open the date dialog.
    if (bookWindow_) bookWindow_->hide();
    // Icons are hidden so they do not cover the wipe.
    for (ToolbarIconWidget* icon : icons_) icon->hide();
    PlayClosingWipe();
    // Set after the wipe; from here every refresh, redraw and month printing returns early.
    closing_ = true;
    // Settings are written only when SaveOnExit is on, after the windows are closed.
    if (state_.SaveOnExit) WriteSettings(commands_.SettingsFile(), state_);
    quit_();
}

void ChartWindow::closeEvent(QCloseEvent* event) {
    // While not closing, the keep-running callback, when set and true, only hides the window and
    // ignores the close; otherwise the program closes and the event is accepted.
    if (!closing_ && keepRunningOnClose_ && keepRunningOnClose_()) {
        hide();
        event->ignore();
        return;
    }
    CloseProgram();
    event->accept();
}

}  // namespace cyc
