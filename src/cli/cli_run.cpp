// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "cli/cli_run.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#include "cli/cli_session.h"
#include "cli/month_report.h"
#include "cli/next_command.h"
#include "cli/picture_export.h"
#include "draw/draw_calendar.h"
#include "draw/draw_chart.h"
#include "draw/draw_year.h"
#include "model/calendar/calendar_state.h"
#include "model/commands/day_pick.h"
#include "model/core/date_format.h"
#include "model/files/ics_calendar.h"
#include "model/search/day_search.h"

namespace cyc::cli {
namespace {

// Pixel width and height of a picture: the command's own default, or the two numbers --size gives.
struct Size {
    int width;
    int height;
};

// Returns `fallback` when --size is absent. Otherwise the text is split at its first 'x', and each
// side must be consumed whole by from_chars, so "800x600px", "x600" and "800 x 600" are refused.
// Both numbers must lie in 100..10000 inclusive, which also rules out negatives. For example,
// "1280x800" gives {1280, 800}, while "50x800" and "1280x20000" throw UsageError.
Size ParseSize(const std::optional<std::string>& text, Size fallback) {
    if (!text) return fallback;
    const auto x = text->find('x');
    Size size{0, 0};
    const char* begin = text->data();
    const char* end = begin + text->size();
    const bool ok = x != std::string::npos &&
                    std::from_chars(begin, begin + x, size.width).ptr == begin + x &&
                    std::from_chars(begin + x + 1, end, size.height).ptr == end;
    if (!ok || size.width < 100 || size.height < 100 || size.width > 10000 || size.height > 10000) {
        throw UsageError("--size " + *text + ": expected WxH, each 100 to 10000");
    }
    return size;
}

// The chart picture's size unless --size says otherwise.
constexpr Size kPictureSize{1280, 800};

// Returns a reference into the request, so the text lives as long as the request does. An absent
// value throws UsageError, whose text is "missing " followed by `option`, the usage hint the
// caller passes.
const std::string& Required(const std::optional<std::string>& value, const char* option) {
    if (!value) throw UsageError(std::string("missing ") + option);
    return *value;
}

// ParseYearMonth checks the text, the chart year range and the month. ShowMonth then throws
// UsageError when the month begins before a birth date.
void ShowRequestedMonth(Session& session, const Request& request) {
    const auto [year, month] =
        ParseYearMonth(Required(request.month, "--month YYYY-MM"), "--month");
    session.ShowMonth(year, month);
}

// The year view shows the chart month's year; the first month of it that is not before
// a birth will do.
void ShowYear(Session& session, int year) {
    // Months are tried in order, and a refusal is a UsageError from ShowMonth. The loop stops at
    // the first month the session accepts. Only UsageError is swallowed; any other exception goes
    // on to the caller.
    for (int month = 1; month <= 12; ++month) {
        try {
            session.ShowMonth(year, month);
            return;
        } catch (const UsageError&) {
        }
    }
    // Reached only when all twelve months of the year were refused.
    throw UsageError("the year " + std::to_string(year) + " ends before a birth date");
}

// `draw` is the drawing itself, and `defaultSize` is used when --size is absent. The chart and
// year callbacks hold the session by reference, so a job must not outlive its session.
struct PictureJob {
    std::function<void(Canvas&)> draw;
    Size defaultSize;
};

// The month or year is shown in the session before the callback is built. A bad --month or --year,
// or a date before the birth, therefore throws here, before anything is exported.
PictureJob MakePictureJob(Session& session, const Request& request) {
    switch (request.command) {
        case Command::Chart:
            ShowRequestedMonth(session, request);
            return {[&session](Canvas& canvas) {
                        DrawChart(canvas, session.State(), session.Names(), Surface::Picture);
                    },
                    kPictureSize};
        case Command::Calendar: {
            ShowRequestedMonth(session, request);
            // The figures are computed once, here, from a fresh CalendarState and the month just
            // shown. They are held by shared_ptr, so copies of the std::function share them and
            // each call to draw reuses them.
            auto figures = std::make_shared<const CalendarFigures>(ComputeCalendarFigures(
                CalendarState{}, session.State(), session.ClockInUse(), session.Names()));
            return {[figures](Canvas& canvas) { DrawCalendar(canvas, *figures); }, {800, 560}};
        }
        case Command::Year: {
            ShowYear(session, ParseYear(Required(request.year, "--year YYYY")));
            // With --calendars the year is drawn as month calendars; without it, as charts.
            const YearMode mode = request.calendars ? YearMode::Calendars : YearMode::Charts;
            return {[&session, mode](Canvas& canvas) {
                        DrawYear(canvas, session.State(), session.Names(), mode);
                    },
                    {1600, 1000}};
        }
        // Report, Find, Ics and Next reach this only through PictureOf, because RunCommand sends
        // just the three picture commands to RunPicture.
        default:
            throw UsageError("this command makes no picture");
    }
}

// The order matters. First -o is required. Then the format is chosen from the file name or
// --format. A PDF given --size is refused before any date is parsed. The --size text is read only
// once the job has supplied its default size.
int RunPicture(Session& session, const Request& request, std::ostream& out) {
    const std::string& output = Required(request.output, "-o FILE");
    const PictureFormat format = ChoosePictureFormat(output, request.format);
    if (format == PictureFormat::Pdf && request.size) {
        throw UsageError("--size sets the pixels of a .png or .svg picture; a .pdf is one A4 page");
    }
    const PictureJob job = MakePictureJob(session, request);
    const Size size = ParseSize(request.size, job.defaultSize);
    ExportPicture(output, format, size.width, size.height, job.draw, out);
    return 0;
}

// Prints the report of the --month month, as JSON with --json and as text otherwise.
int RunReport(Session& session, const Request& request, std::ostream& out) {
    ShowRequestedMonth(session, request);
    const MonthReport report = MakeMonthReport(session.State());
    out << (request.json ? ReportJson(report) : ReportText(report));
    return 0;
}

// The whole text must parse as a finite double in [0, days). With 31 days shown, "30.5" is
// accepted, while "31", "-1", "inf" and "3x" are refused.
double ParsePosition(const std::string& text, int days) {
    double t = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), t);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(t) || t < 0 ||
        t >= days) {
        throw UsageError("--at " + text + ": expected a chart position from 0 to below " +
                         std::to_string(days));
    }
    return t;
}

// The month is shown first, so DaysShown and the search work on the --month chart. A two-person
// chart is refused.
int RunFind(Session& session, const Request& request, std::ostream& out) {
    ShowRequestedMonth(session, request);
    AppState& state = session.State();
    if (state.TwoPersons()) throw UsageError("the day searches are for one person");
    SearchKind kind = SearchKind::Good;
    // The similar search mirrors the program. It toggles the pick mode on, and any message left in
    // the session's port means the toggle was refused, which becomes a usage error. Only then is
    // the pick completed at the parsed position.
    if (request.findKind == FindKind::Similar) {
        kind = SearchKind::Similar;
        const double t = ParsePosition(Required(request.at, "--at T"), state.DaysShown());
        // The similar-day pick, completed at chart position t as a click there completes it.
        ToggleSimilarDayPick(state, session.Port());
        if (!session.Port().messages.empty()) {
            throw UsageError(
                "similar days are found from the three main cycles; add --curves main");
        }
        CompletePick(state, session.Port(), t);
    } else {
        // Good and bad days are refused when the secondary set or curve slot 4 is shown. The
        // analysis mode is set on the state as the program sets it before searching.
        if (state.SecondaryShown())
            throw UsageError("good and bad days are found from the primary cycles");
        if (state.SlotShown(4))
            throw UsageError(
                "good and bad days are found from the three main cycles; add --curves main");
        kind = request.findKind == FindKind::Good ? SearchKind::Good : SearchKind::Bad;
        state.Analysis = kind == SearchKind::Good ? DayAnalysis::GoodDays : DayAnalysis::BadDays;
    }
    const std::vector<FoundDay> days = FindDays(state, kind);
    // The JSON takes the form {"kind":"good","title":"…","days":["2024-03-05",…]}. Dates are
    // zero-padded to YYYY-MM-DD, and the comma is written before every day except the first.
    if (request.json) {
        out << "{\"kind\":"
            << JsonString(kind == SearchKind::Good  ? "good"
                          : kind == SearchKind::Bad ? "bad"
                                                    : "similar")
            << ",\"title\":" << JsonString(SearchTitle(kind, state.DayPick.date, session.Names()))
            << ",\"days\":[";
        for (std::size_t i = 0; i < days.size(); ++i) {
            const CivilDate civil = CivilFromDate(days[i].date);
            out << (i ? "," : "")
                << JsonString(FormatPadded(civil.year, 4) + "-" + FormatPadded(civil.month, 2) +
                              "-" + FormatPadded(civil.day, 2));
        }
        out << "]}\n";
    } else {
        out << SearchTitle(kind, state.DayPick.date, session.Names()) << "\n";
        for (const FoundDay& day : days) out << FoundDayText(day.date, session.Names()) << "\n";
    }
    return 0;
}

// --months must be a whole number from 1 to 1200. The year of the last month listed is checked
// against the chart range before any month is shown. For --from 2024-11 --months 3, (11-1+3-1)/12
// = 1, so 2025 is checked.
int RunIcs(Session& session, const Request& request, const Clock& clock, std::ostream& out) {
    const auto [year, month] = ParseYearMonth(Required(request.from, "--from YYYY-MM"), "--from");
    const std::string& monthsText = Required(request.months, "--months N");
    int months = 0;
    const auto [end, error] =
        std::from_chars(monthsText.data(), monthsText.data() + monthsText.size(), months);
    if (error != std::errc() || end != monthsText.data() + monthsText.size() || months < 1 ||
        months > 1200) {
        throw UsageError("--months " + monthsText + ": expected a number of months from 1 to 1200");
    }
    CheckChartYear(year + (month - 1 + months - 1) / 12,
                   "--from " + *request.from + " --months " + monthsText);
    AppState& state = session.State();
    // Critical days come only from one person and the primary or I-Ching set.
    if (state.TwoPersons() || state.SecondaryShown()) {
        throw UsageError(
            "critical days are listed for one person and the primary or I-Ching cycles");
    }
    std::vector<CriticalDay> days;
    // Month index m = month-1+k gives year + m/12 and month m%12+1. From 2024-11, k=2 gives m=12,
    // which is 2025-01. The days are appended month by month, so the list stays in calendar order.
    for (int k = 0; k < months; ++k) {
        session.ShowMonth(year + (month - 1 + k) / 12, (month - 1 + k) % 12 + 1);
        const std::vector<CriticalDay> monthDays = CriticalDaysOfMonth(state);
        days.insert(days.end(), monthDays.begin(), monthDays.end());
    }
    // -o is read only after all months are listed. The run clock's current UTC time goes into the
    // calendar text along with the first birth.
    const std::string& output = Required(request.output, "-o FILE");
    WriteTextOutput(output, ICalendarText(days, state.FirstBirth, clock.NowUtc()), out);
    return 0;
}

// --today's day, at its first hour, as the clock of the run.
FixedClock TodayClock(const std::string& text) {
    // Exactly two dashes and no 'T' are allowed, so no hour can be given. ParseBirthMoment then
    // checks the year range, month and day. The clock is fixed at hour 0 of that day.
    if (std::count(text.begin(), text.end(), '-') != 2 || text.find('T') != std::string::npos)
        throw UsageError("--today " + text + ": expected YYYY-MM-DD");
    const BirthMoment day = ParseBirthMoment(text, "--today");
    return FixedClock(Moment{day.Year, day.Month, day.Day, 0});
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, const Clock& systemClock,
               const DataFiles& files) {
    const Request request = ParseArguments(args);
    if (request.help) {
        // With no words, or a first word starting with '-' (such as "--help" alone), the general
        // help is printed. Otherwise the first word named a command, and that command's help is
        // printed.
        out << HelpText(args.empty() || args[0].rfind('-', 0) == 0
                            ? std::nullopt
                            : std::optional<Command>(request.command),
                        DataFilesHelp(files));
        return 0;
    }
    if (request.version) {
        out << "cyclarium-cli " << CYCLARIUM_VERSION << "\n";
        return 0;
    }
    // `today` lives until the function returns, so the `clock` reference stays valid through the
    // session and the command. The same clock also goes to RunIcs and RunNext.
    std::optional<FixedClock> today;
    if (request.today) today = TodayClock(*request.today);
    const Clock& clock = today ? static_cast<const Clock&>(*today) : systemClock;
    // Building the session loads settings, persons, cycle set and curves. Any UsageError there
    // stops the run before a command starts.
    Session session(request, clock, files);
    switch (request.command) {
        case Command::Chart:
        case Command::Calendar:
        case Command::Year:
            return RunPicture(session, request, out);
        case Command::Report:
            return RunReport(session, request, out);
        case Command::Find:
            return RunFind(session, request, out);
        case Command::Ics:
            return RunIcs(session, request, clock, out);
        case Command::Next:
            return RunNext(session, request, out, clock);
    }
    // Reached only when `command` holds a value outside the enum's named ones.
    return 0;
}

}  // namespace

// The session is left on the month or year shown. The returned callable may refer to the session,
// so it must be called while the session exists.
std::function<void(Canvas&)> PictureOf(Session& session, const Request& request) {
    return MakePictureJob(session, request).draw;
}

// Exceptions map to exit codes: UsageError gives 2, while OutputError and any other std::exception
// give 1. Exceptions not derived from std::exception are not caught here.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const Clock& clock, const DataFiles& files) {
    // Whatever the user typed is echoed safely: a line break or an escape sequence in an
    // argument must not turn one error line into several, or into terminal commands.
    const auto say = [&err](const std::string& message) {
        err << "cyclarium-cli: " << EscapeControls(message) << "\n";
    };
    try {
        const int code = RunCommand(args, out, clock, files);
        // A run that exits 0 wrote everything it said: text lost on a full device or a
        // closed stream is a failure.
        errno = 0;
        out.flush();
        // This also catches a stream that failed during the command, since the fail state stays
        // set.
        if (!out) {
            const int error = errno;
            say(std::string("cannot write to standard output") +
                (error ? std::string(": ") + std::strerror(error) : ""));
            return 1;
        }
        return code;
    } catch (const UsageError& error) {
        say(error.what());
        return 2;
    } catch (const OutputError& error) {
        say(error.what());
        return 1;
    } catch (const std::exception& error) {
        say(error.what());
        return 1;
    }
}

// Bytes 0x20 and up pass unchanged, except 0x7f. Bytes 0x80 and above are therefore kept and UTF-8
// text stays intact. \n, \r and \t get their named escapes, and every other control byte becomes
// \x with two lowercase hex digits. ESC (0x1b) gives 0x1b>>4 = 1 and 0x1b&15 = 11, which is
// "\x1b".
std::string EscapeControls(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            escaped += c;
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

}  // namespace cyc::cli
