// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// Runs the real cyclarium-cli as a script would, without a display, and opens what it
// writes with programs that know nothing of ours: poppler for PDF, librsvg for SVG,
// Qt's image reader for PNG and the Python icalendar library for iCalendar.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli_fixture.h"
#include "datebook/birth_list.h"

namespace cyc {
namespace {

class CliBinary : public test::CliTest {
  protected:
    struct Result {
        int code;
        std::string out;
        std::string err;
    };

    Result Exec(const QString& program, const QStringList& args, bool headless = true) {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(directory.string()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (headless) {
            // No display and no platform chosen: the tool must manage on its own.
            environment.remove("DISPLAY");
            environment.remove("WAYLAND_DISPLAY");
            environment.remove("QT_QPA_PLATFORM");
            // A home of its own, so the user's saved files never take part.
            environment.insert("HOME", QString::fromStdString(Home().string()));
            environment.remove("XDG_DATA_HOME");
        }
        process.setProcessEnvironment(environment);
        process.start(program, args);
        if (!process.waitForFinished(60000)) return {-1, "", "timed out"};
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    Result Cli(const QStringList& args) { return Exec(QStringLiteral(CYCLARIUM_CLI), args); }

    static QString Tool(const char* name) {
        return QStandardPaths::findExecutable(QString::fromLatin1(name));
    }

    std::string Path(const char* name) const { return (directory / name).string(); }
    std::filesystem::path Home() const { return directory / "home"; }
    std::filesystem::path DataFolder() const { return Home() / ".local" / "share" / "cyclarium"; }
};

const QStringList kPerson = {"--birth", "1964-11-18T09"};

// The system calls strace saw, in order: each line's call name and its whole text.
std::vector<std::pair<std::string, std::string>> TracedCalls(const std::string& trace) {
    std::vector<std::pair<std::string, std::string>> calls;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const auto open = line.find('(');
        if (open == std::string::npos) continue;
        auto start = line.rfind(' ', open);
        start = start == std::string::npos ? 0 : start + 1;
        calls.emplace_back(line.substr(start, open - start), line);
    }
    return calls;
}

// The new file's data reach the disk before it takes the old name: the writer syncs the
// temporary's descriptor, and only then renames it.
TEST_F(CliBinary, TheWriterSyncsTheNewFileBeforeTheRename) {
    const QString strace = Tool("strace");
    ASSERT_FALSE(strace.isEmpty()) << "tools/install-deps.sh installs strace";
    const Result run = Exec(strace, QStringList{"-f", "-o", "trace.txt", "-e",
                                                "trace=openat,fsync,fdatasync,close,rename,"
                                                "renameat,renameat2",
                                                QStringLiteral(CYCLARIUM_CLI), "ics", "--from",
                                                "2024-05", "--months", "1", "-o", "out.ics"} +
                                        kPerson);
    ASSERT_EQ(run.code, 0) << run.err;
    std::ifstream file(Path("trace.txt"));
    const std::string trace((std::istreambuf_iterator<char>(file)), {});
    std::string temporaryFd;
    bool synced = false;
    bool renamed = false;
    for (const auto& [call, line] : TracedCalls(trace)) {
        if (call == "openat" && line.find("\"out.ics.") != std::string::npos &&
            line.find("O_CREAT") != std::string::npos) {
            temporaryFd = line.substr(line.rfind("= ") + 2);
        } else if (!temporaryFd.empty() && !renamed && (call == "fsync" || call == "fdatasync") &&
                   line.find("(" + temporaryFd + ")") != std::string::npos) {
            synced = true;
        } else if (call.rfind("rename", 0) == 0 && line.find("\"out.ics\")") != std::string::npos) {
            EXPECT_TRUE(synced) << "renamed before the data were synced:\n" << trace;
            renamed = true;
        }
    }
    EXPECT_FALSE(temporaryFd.empty()) << trace;
    EXPECT_TRUE(renamed) << trace;
}

TEST_F(CliBinary, PicturesOpenInRealViewers) {
    for (const char* command : {"chart", "calendar"}) {
        for (const char* extension : {"png", "pdf", "svg"}) {
            const QString file = QString("%1.%2").arg(command, extension);
            const Result run =
                Cli(QStringList{command, "--month", "2024-05", "-o", file} + kPerson);
            ASSERT_EQ(run.code, 0) << command << " " << extension << ": " << run.err;
            EXPECT_TRUE(run.err.empty()) << run.err;
        }
    }
    ASSERT_EQ(Cli(QStringList{"year", "--year", "2024", "-o", "year.pdf"} + kPerson).code, 0);
    ASSERT_EQ(
        Cli(QStringList{"year", "--year", "2024", "--calendars", "-o", "year.svg"} + kPerson).code,
        0);

    const QImage png(QString::fromStdString(Path("chart.png")));
    EXPECT_EQ(png.size(), QSize(1280, 800));

    const QString pdftoppm = Tool("pdftoppm");
    const QString rsvg = Tool("rsvg-convert");
    if (pdftoppm.isEmpty() || rsvg.isEmpty())
        GTEST_SKIP() << "poppler-utils or librsvg2-bin missing";
    for (const char* pdf : {"chart.pdf", "calendar.pdf", "year.pdf"}) {
        const Result info = Exec(Tool("pdfinfo"), {QString::fromStdString(Path(pdf))}, false);
        EXPECT_EQ(info.code, 0) << pdf << info.err;
        const auto pages = info.out.find("Pages:");
        ASSERT_NE(pages, std::string::npos) << info.out;
        EXPECT_EQ(std::stoi(info.out.substr(pages + 6)), 1) << info.out;
        EXPECT_EQ(Exec(pdftoppm,
                       {"-r", "30", "-png", QString::fromStdString(Path(pdf)),
                        QString::fromStdString(Path(pdf) + "-page")},
                       false)
                      .code,
                  0);
    }
    for (const char* svg : {"chart.svg", "calendar.svg", "year.svg"}) {
        const Result convert = Exec(
            rsvg,
            {QString::fromStdString(Path(svg)), "-o", QString::fromStdString(Path(svg) + ".png")},
            false);
        EXPECT_EQ(convert.code, 0) << svg << convert.err;
        const QImage rendered(QString::fromStdString(Path(svg) + ".png"));
        EXPECT_FALSE(rendered.isNull()) << svg;
    }
    // A vector PDF: the curves are paths, not one big picture.
    std::ifstream pdf(Path("chart.pdf"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(pdf)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
}

TEST_F(CliBinary, BadUsageSaysOneLineAndWritesNothing) {
    const Result run = Cli(QStringList{"chart", "--month", "1950-01", "-o", "x.png"} + kPerson);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "cyclarium-cli: the month 1950-01 begins before a birth date\n");
    EXPECT_TRUE(FilesHere().empty());
}

// The shell sets up what a script might: a full device, a closed stream, a file size
// limit that makes the disk "fill up" half-way through a write.
TEST_F(CliBinary, OutputsThatCannotBeWrittenFailAndLeaveNothing) {
    const std::string cli = CYCLARIUM_CLI;
    const struct {
        std::string script;
        std::string says;
    } cases[] = {
        {cli + " report --month 2024-05 --birth 1990-01-01 > /dev/full",
         "cannot write to standard output"},
        {cli + " find good --curves main --month 2024-05 --birth 1990-01-01 >&-",
         "cannot write to standard output"},
        {cli + " --help >&-", "cannot write to standard output"},
        {"trap '' XFSZ; ulimit -f 2; " + cli +
             " chart --month 2024-05 --birth 1990-01-01 -o half.pdf",
         "cannot write"},
        {"trap '' XFSZ; ulimit -f 2; " + cli +
             " ics --from 2024-01 --months 600 --birth 1990-01-01 -o half.ics",
         "cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Result run = Exec("/bin/sh", {"-c", QString::fromStdString(c.script)});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(FilesHere().empty());
    }
}

TEST_F(CliBinary, DevicesAndPipesAreWrittenToAndStayWhatTheyWere) {
    const Result toNull =
        Cli(QStringList{"ics", "--from", "2024-05", "--months", "2", "-o", "/dev/null"} + kPerson);
    EXPECT_EQ(toNull.code, 0) << toNull.err;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

    // A named pipe with a reader on the other end gets the whole picture.
    const Result piped =
        Exec("/bin/sh",
             {"-c", QStringLiteral("mkfifo chart.png && (cat chart.png > copy.png &) && %1 chart "
                                   "--month 2024-05 --birth 1990-01-01 -o chart.png && wait")
                        .arg(QStringLiteral(CYCLARIUM_CLI))});
    EXPECT_EQ(piped.code, 0) << piped.err;
    EXPECT_TRUE(std::filesystem::is_fifo(directory / "chart.png"));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !QImage(QString::fromStdString(Path("copy.png"))).isNull(); }));
    EXPECT_EQ(QImage(QString::fromStdString(Path("copy.png"))).size(), QSize(1280, 800));
}

TEST_F(CliBinary, FilesLiveInTheDataFolderUnlessTheStartFolderHoldsOne) {
    ASSERT_TRUE(WriteBirthList(DataFolder() / kBirthListFileName,
                               {MakeBirthRecord("Ada Lovelace", {1815, 12, 10, 6})}));
    const QStringList fromBook = {"report", "--month", "1990-01", "--book", "Ada Lovelace"};
    Result run = Cli(fromBook);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(Cli({"--help"}).out.find("This run uses " + DataFolder().string() + "\n"),
              std::string::npos);

    // A settings file in the start folder keeps both files there, as a portable copy does:
    // the book in the data folder is then not looked at.
    std::ofstream(directory / "wavedays.ini") << "0\r\n";
    run = Cli(fromBook);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(Path("birthdat.lst")), std::string::npos) << run.err;
    EXPECT_NE(Cli({"--help"}).out.find("This run uses " + directory.string() + "\n"),
              std::string::npos);
}

TEST_F(CliBinary, ARemovedStartFolderFallsBackToTheDataFolder) {
    ASSERT_TRUE(WriteBirthList(DataFolder() / kBirthListFileName,
                               {MakeBirthRecord("Ada Lovelace", {1815, 12, 10, 6})}));
    const QString gone = QString::fromStdString(Path("gone"));
    std::filesystem::create_directory(gone.toStdString());
    const Result run = Exec(
        "/bin/sh",
        {"-c",
         "cd \"$1\" && rmdir \"$1\" && exec \"$2\" report --month 1990-01 --book 'Ada Lovelace'",
         "sh", gone, QStringLiteral(CYCLARIUM_CLI)});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_NE(run.out.find("1990"), std::string::npos) << run.out;
}

TEST_F(CliBinary, CriticalDaysReadBackWithAnICalendarParser) {
    const Result run =
        Cli(QStringList{"ics", "--from", "2024-05", "--months", "3", "-o", "days.ics"} + kPerson);
    ASSERT_EQ(run.code, 0) << run.err;
    const Result report = Cli(QStringList{"report", "--month", "2024-05", "--json"} + kPerson);
    ASSERT_EQ(report.code, 0);

    // Debian's own interpreter, which the python3-icalendar package serves.
    const QString python = QFileInfo::exists("/usr/bin/python3")
                               ? QStringLiteral("/usr/bin/python3")
                               : Tool("python3");
    if (python.isEmpty()) GTEST_SKIP() << "python3 missing";
    const char* script =
        "import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "events = [e for e in cal.walk('VEVENT')]\n"
        "uids = set(str(e['UID']) for e in events)\n"
        "assert len(uids) == len(events), 'UIDs repeat'\n"
        "for e in events:\n"
        "    start = e.decoded('DTSTART'); end = e.decoded('DTEND')\n"
        "    assert (end - start).days == 1, 'not one whole day'\n"
        "    print(start.isoformat(), e['SUMMARY'])\n";
    const Result parsed =
        Exec(python, {"-c", script, QString::fromStdString(Path("days.ics"))}, false);
    if (parsed.err.find("No module named 'icalendar'") != std::string::npos)
        GTEST_SKIP() << "python3-icalendar missing";
    ASSERT_EQ(parsed.code, 0) << parsed.err;
    EXPECT_NE(parsed.out.find("critical day (rising)"), std::string::npos) << parsed.out;
    EXPECT_NE(parsed.out.find("critical day (falling)"), std::string::npos);
    // May's physical critical days are the chart's risky days of the Physical cycle.
    const auto risky = report.out.find("\"risky\":{\"P\":[");
    ASSERT_NE(risky, std::string::npos);
    const int firstDay = std::stoi(report.out.substr(report.out.find('[', risky) + 1));
    char line[64];
    std::snprintf(line, sizeof line, "2024-05-%02d Physical critical day", firstDay);
    EXPECT_NE(parsed.out.find(line), std::string::npos) << parsed.out;

    // Written again, the same events keep their UIDs.
    ASSERT_EQ(
        Cli(QStringList{"ics", "--from", "2024-05", "--months", "3", "-o", "again.ics"} + kPerson)
            .code,
        0);
    std::ifstream a(Path("days.ics")), b(Path("again.ics"));
    std::string lineA, lineB, uidsA, uidsB;
    while (std::getline(a, lineA))
        if (lineA.rfind("UID:", 0) == 0) uidsA += lineA;
    while (std::getline(b, lineB))
        if (lineB.rfind("UID:", 0) == 0) uidsB += lineB;
    EXPECT_FALSE(uidsA.empty());
    EXPECT_EQ(uidsA, uidsB);
}

}  // namespace
}  // namespace cyc
