// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// The command-line tool and the chart window, given the same persons and month, must
// draw the same pictures and report the same days.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/cli_run.h"
#include "cli/cli_session.h"
#include "cli/month_report.h"
#include "cli_fixture.h"
#include "draw/draw_calendar.h"
#include "draw/draw_chart.h"
#include "draw/draw_year.h"
#include "draw/recording_canvas.h"
#include "mainwindow/chart_window.h"
#include "model/commands/message_presenter.h"
#include "model/core/calendar_names.h"
#include "model/core/date_format.h"
#include "model/files/settings_file.h"
#include "model/search/day_search.h"
#include "support/date_dialog_driver.h"
#include "support/menu_items.h"
#include "support/recorded_messages.h"
#include "ui/calendar_window.h"
#include "ui/date_dialog.h"
#include "ui/day_list_window.h"
#include "ui/export_dialog.h"
#include "ui/picture_view_widget.h"
#include "ui/year_window.h"

namespace cyc {
namespace {

// The window, driven as a user drives it: menus, the date dialog's bars and OK.
class WindowPath {
  public:
    // Builds the window over this object's own state, names and message recorder, with its
    // settings file in `directory`. The quit handler is replaced by one that does nothing.
    WindowPath(const Clock& clock, const std::filesystem::path& directory)
        : window(state, clock, names, SettingsFilePath(directory), messages) {
        window.SetQuitHandler([] {});
        window.RefreshChartWindow();
        window.show();
    }

    // Runs the menu action as a user's choice would.
    void Trigger(MenuItem item) { window.Action(item)->trigger(); }

    // Dates: each birth moment, then the chart month, through the real dialog.
    void EnterDates(const std::vector<BirthMoment>& births, int year, int month) {
        // Opens the dates dialog from the menu, fills in each birth moment and then the chart
        // month through the dialog driver, and refreshes the window afterwards.
        Trigger(MenuItem::Dates);
        test::EnterDatesInDialog(*window.CurrentDateDialog(), births, year, month);
        window.RefreshChartWindow();
    }

    AppState state;
    EnglishCalendarNames names;
    test::RecordedMessages messages;
    // The window is declared last so that the state, names and messages it is built from are
    // constructed before it.
    ChartWindow window;
};

// Turns each recorded op into one line: its kind, both points at nine significant digits, pen,
// fill, text and font. Two canvases then compare as string vectors, and a failure shows which op
// differs. A line longer than 255 characters is cut short by snprintf.
std::vector<std::string> Describe(const RecordingCanvas& canvas) {
    std::vector<std::string> ops;
    for (const RecordedOp& op : canvas.Ops()) {
        char text[256];
        std::snprintf(text, sizeof text, "%d %.9g %.9g %.9g %.9g %d %d %d %d %s %g %d",
                      static_cast<int>(op.kind), op.a.x, op.a.y, op.b.x, op.b.y, op.pen.colour,
                      op.pen.style, op.pen.width, op.filled, op.text.c_str(), op.font.pointSize,
                      op.font.bold);
        ops.push_back(text);
    }
    return ops;
}

class CliAgreesWithWindow : public test::CliTest {
  protected:
    // Parses the arguments as the tool does, and builds a session from the fixture clock and the
    // data files chosen under `directory`. It draws the request's picture on a 1280x800 canvas,
    // the same size the window drawings below use. The session is kept in a member, so it outlives
    // this call.
    RecordingCanvas CliPicture(const std::vector<std::string>& args) {
        const cli::Request request = cli::ParseArguments(args);
        session = std::make_unique<cli::Session>(
            request, clock, ChooseDataFiles({directory, true, {}}, directory / "data"));
        RecordingCanvas canvas(1280, 800);
        cli::PictureOf(*session, request)(canvas);
        return canvas;
    }
    std::unique_ptr<cli::Session> session;
};

// The first check enters one person through the dialog. The second uses the TwoPersons and
// ZodiacSign menu items, whose chart is compared with the tool run with --second, --compat and
// --zodiac.
TEST_F(CliAgreesWithWindow, TheChartIsTheWindowsDrawingForOneAndTwoPersons) {
    WindowPath one(clock, directory);
    one.EnterDates({{1964, 11, 18, 9}}, 2024, 5);
    RecordingCanvas window(1280, 800);
    DrawChart(window, one.state, one.names, Surface::Picture);
    const RecordingCanvas cli =
        CliPicture({"chart", "--month", "2024-05", "--birth", "1964-11-18T09", "-o", "x.png"});
    EXPECT_EQ(Describe(cli), Describe(window));

    WindowPath two(clock, directory);
    two.Trigger(MenuItem::TwoPersons);
    two.Trigger(MenuItem::ZodiacSign);
    two.EnterDates({{1964, 11, 18, 9}, {1971, 4, 2, 20}}, 2024, 5);
    RecordingCanvas windowTwo(1280, 800);
    DrawChart(windowTwo, two.state, two.names, Surface::Picture);
    const RecordingCanvas cliTwo =
        CliPicture({"chart", "--month", "2024-05", "--birth", "1964-11-18T09", "--second",
                    "1971-04-02T20", "--compat", "--zodiac", "-o", "x.png"});
    EXPECT_EQ(Describe(cliTwo), Describe(windowTwo));
}

// Both charts use a birth on 29 February 1980 at 23 h and the month of February 2030. The family
// is chosen from the menu in the window and with --family in the tool.
TEST_F(CliAgreesWithWindow, SecondaryAndIChingChartsToo) {
    WindowPath secondary(clock, directory);
    secondary.Trigger(MenuItem::SecondaryBiorhythms);
    secondary.EnterDates({{1980, 2, 29, 23}}, 2030, 2);
    RecordingCanvas window(1280, 800);
    DrawChart(window, secondary.state, secondary.names, Surface::Picture);
    EXPECT_EQ(Describe(CliPicture({"chart", "--month", "2030-02", "--birth", "1980-02-29T23",
                                   "--family", "secondary", "-o", "x.png"})),
              Describe(window));

    WindowPath iching(clock, directory);
    iching.Trigger(MenuItem::IChingBiorhythms);
    iching.EnterDates({{1980, 2, 29, 23}}, 2030, 2);
    RecordingCanvas windowIChing(1280, 800);
    DrawChart(windowIChing, iching.state, iching.names, Surface::Picture);
    EXPECT_EQ(Describe(CliPicture({"chart", "--month", "2030-02", "--birth", "1980-02-29T23",
                                   "--family", "iching", "-o", "x.png"})),
              Describe(windowIChing));
}

TEST_F(CliAgreesWithWindow, TheCalendarAndTheYearAreTheWindowsDrawings) {
    WindowPath one(clock, directory);
    one.EnterDates({{1964, 11, 18, 9}}, 2024, 5);
    one.Trigger(MenuItem::Calendar);
    ASSERT_NE(one.window.Calendar(), nullptr);
    RecordingCanvas calendar(1280, 800);
    // The calendar figures come from the calendar window's own fields, the same way the window
    // computes them.
    DrawCalendar(calendar, ComputeCalendarFigures(one.window.Calendar()->Fields(), one.state, clock,
                                                  one.names));
    EXPECT_EQ(Describe(CliPicture(
                  {"calendar", "--month", "2024-05", "--birth", "1964-11-18T09", "-o", "x.png"})),
              Describe(calendar));

    one.Trigger(MenuItem::EntireYear);
    ASSERT_NE(one.window.Year(), nullptr);
    // The year is drawn in both modes, and the calendars mode adds --calendars to the tool's
    // arguments.
    for (const bool calendars : {false, true}) {
        RecordingCanvas year(1280, 800);
        DrawYear(year, one.state, one.names, calendars ? YearMode::Calendars : YearMode::Charts);
        std::vector<std::string> args = {"year",          "--year", "2024", "--birth",
                                         "1964-11-18T09", "-o",     "x.png"};
        if (calendars) args.push_back("--calendars");
        EXPECT_EQ(Describe(CliPicture(args)), Describe(year)) << calendars;
    }
}

TEST_F(CliAgreesWithWindow, TheReportHoldsWhatTheWindowShows) {
    WindowPath one(clock, directory);
    one.Trigger(MenuItem::MainCyclesOnly);
    one.Trigger(MenuItem::ShowIntuitional);  // all four again, chosen one by one
    one.EnterDates({{1964, 11, 18, 9}}, 2024, 5);
    ASSERT_EQ(Run({"report", "--month", "2024-05", "--birth", "1964-11-18T09", "--json"}), 0)
        << err.str();
    // The report's JSON must equal the JSON made from the window's state after the same menu
    // choices.
    EXPECT_EQ(out.str(), cli::ReportJson(cli::MakeMonthReport(one.state)));
    // The risky days in the report are the numbers the chart writes on its last line.
    RecordingCanvas chart(1280, 800);
    DrawChart(chart, one.state, one.names, Surface::Picture);
    std::string written;
    for (const RecordedOp& op : chart.Texts()) {
        // Only texts on the last line (y = 11) with x from 15 up to 18.5 are collected; these are
        // the physical risky day numbers.
        if (op.a.y == 11 && op.a.x >= 15 && op.a.x < 18.5) written += op.text;
    }
    const std::string json = out.str();
    const auto physical = json.find("\"risky\":{\"P\":[");
    ASSERT_NE(physical, std::string::npos) << json;
    std::string listed;
    // Copies the physical list up to its closing bracket, turning each comma into two spaces. For
    // example, [3,17] becomes "3  17", which is expected on the chart as " 3  17 ".
    for (std::size_t i = json.find('[', physical) + 1; json[i] != ']'; ++i)
        listed += json[i] == ',' ? "  " : std::string(1, json[i]);
    EXPECT_EQ(written, " " + listed + " ");
}

TEST_F(CliAgreesWithWindow, FoundDaysAreTheWindowsForThePickedMoment) {
    WindowPath one(clock, directory);
    one.EnterDates({{1964, 11, 18, 9}}, 2024, 5);
    one.Trigger(MenuItem::MainCyclesOnly);
    one.Trigger(MenuItem::SimilarDays);
    PictureViewWidget* view = one.window.View();
    // The click lands two thirds across the view and halfway down. `t` is that pixel converted to
    // the chart's user x, which is the moment the window picked.
    const QPoint click(view->width() * 2 / 3, view->height() / 2);
    QTest::mouseClick(view, Qt::LeftButton, {}, click);
    const double t = ChartFrame(one.state, view->width(), view->height()).UserX(click.x());
    const std::vector<FoundDay> windowDays = FindDays(one.state, SearchKind::Similar);
    ASSERT_FALSE(windowDays.empty());

    char at[64];
    // %.17g writes enough digits for the double to read back unchanged, so the tool searches at
    // the same moment.
    std::snprintf(at, sizeof at, "%.17g", t);
    ASSERT_EQ(Run({"find", "similar", "--month", "2024-05", "--at", at, "--birth", "1964-11-18T09",
                   "--curves", "main", "--json"}),
              0)
        << err.str();
    std::string expected;
    for (const FoundDay& day : windowDays) {
        const CivilDate c = CivilFromDate(day.date);
        // Builds the expected list as quoted YYYY-MM-DD dates joined by commas, in the window's
        // order.
        expected += (expected.empty() ? "\"" : ",\"") + FormatPadded(c.year, 4) + "-" +
                    FormatPadded(c.month, 2) + "-" + FormatPadded(c.day, 2) + "\"";
    }
    EXPECT_NE(out.str().find("\"days\":[" + expected + "]"), std::string::npos) << out.str();

    ASSERT_EQ(Run({"find", "bad", "--month", "2024-05", "--birth", "1964-11-18T09", "--curves",
                   "main", "--json"}),
              0);
    const std::vector<FoundDay> bad = FindDays(one.state, SearchKind::Bad);
    const CivilDate first = CivilFromDate(bad.front().date);
    // For bad days, only the year and month of the first found day are checked.
    EXPECT_NE(out.str().find("\"days\":[\"" + FormatPadded(first.year, 4) + "-" +
                             FormatPadded(first.month, 2)),
              std::string::npos);
}

TEST_F(CliAgreesWithWindow, GoodDaysListsWhatTheCommandLineFinds) {
    WindowPath one(clock, directory);
    one.EnterDates({{1971, 4, 2, 20}}, 2026, 12);
    one.Trigger(MenuItem::MainCyclesOnly);
    one.Trigger(MenuItem::GoodDays);
    DayListWindow* form = one.window.DayList();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Good Days");
    QListWidget* list = form->DaysList();
    std::vector<std::string> listed;
    for (int row = 0; row < list->count(); ++row)
        listed.push_back(list->item(row)->text().toStdString());

    ASSERT_EQ(Run({"find", "good", "--month", "2026-12", "--birth", "1971-04-02T20", "--curves",
                   "main", "--json"}),
              0)
        << err.str();
    const std::string json = out.str();
    EXPECT_NE(json.find("\"title\":\"Good Days\""), std::string::npos) << json;
    std::vector<std::string> found;
    const std::size_t days = json.find("\"days\":[");
    ASSERT_NE(days, std::string::npos) << json;
    // Starts at the first quote after "days":[, which is 8 characters long. Each entry is a quoted
    // 10-character date, 12 characters with its quotes, so a search from at + 12 finds the next
    // entry's opening quote. The loop ends once a quote lies past the closing bracket; when no
    // quote is left, npos also ends it.
    for (std::size_t at = json.find('"', days + 8); at < json.find(']', days);
         at = json.find('"', at + 12)) {
        const std::string iso = json.substr(at + 1, 10);  // YYYY-MM-DD
        found.push_back(
            FoundDayText(MakeDate(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)),
                                  std::stoi(iso.substr(8, 2))),
                         one.names));
    }
    EXPECT_EQ(found.size(), 10u);
    EXPECT_EQ(listed, found);
}

// The window's calendar file of the risky days is, byte for byte, what `ics` writes for the
// same person and months.
TEST_F(CliAgreesWithWindow, TheWindowsCalendarFileIsTheCommandLinesFile) {
    WindowPath one(clock, directory);
    one.EnterDates({{1964, 11, 18, 9}}, 2024, 5);
    const std::filesystem::path windowFile = directory / "window.ics";
    // The file chooser is replaced so the export writes to a fixed path without asking.
    one.window.SetExportFileChooser([&](QWidget*, const QString&, const QString&) {
        return QString::fromStdString(windowFile.string());
    });
    one.Trigger(MenuItem::Export);
    ExportDialog* dialog = one.window.Export();
    ASSERT_NE(dialog, nullptr);
    dialog->KindButton(ExportDialog::Kind::Calendar)->click();
    dialog->MonthsBox()->setValue(3);
    dialog->ExportButton()->click();
    // If the file is missing, any messages the window showed are printed with the failure.
    ASSERT_TRUE(std::filesystem::exists(windowFile)) << one.messages.AllShown();

    ASSERT_EQ(Run({"ics", "--from", "2026-12", "--months", "3", "--birth", "1964-11-18T09", "-o",
                   (directory / "cli.ics").string()}),
              0)
        << err.str();
    const auto read = [](const std::filesystem::path& file) {
        // The file is read in binary mode, so line endings are compared byte for byte as well.
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    const std::string cli = read(directory / "cli.ics");
    EXPECT_NE(cli.find("BEGIN:VEVENT"), std::string::npos);
    EXPECT_EQ(read(windowFile), cli);
}

}  // namespace
}  // namespace cyc
