// roi-dump: loads an analysis as the program does, runs the model and prints
// every result field (see resultprinter.h).
//
//   roi-dump defaults DIR             the defaults, as the program's start-up loads them
//   roi-dump open DIR FILE.QJL        File Open of a common analysis file
//   roi-dump new DIR [field=value...] File New with the introduction page's
//                                     fields entered and accepted
//
// DIR is the program directory (settings file, defaults files, INTL.INI).
// Exit status 1 with a message on standard error when a file cannot be read,
// a message box was shown or the run failed.

#include "tests/tools/resultprinter.h"

#include "model/analysisfiles.h"
#include "model/defaultsfile.h"
#include "model/roimodel.h"

#include "common/intl.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/runflags.h"
#include "common/supportlibrary.h"
#include "features/featuredata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Message boxes go to standard error; any of them means the analysis did not
// load or run cleanly.
class CountingMessages final : public msg::Sink
{
public:
    int show(const QString &text, const QString &title, msg::Icon, int buttons) override
    {
        ++shown;
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return buttons == msg::OkOnly || buttons == msg::OkCancel ? msg::Ok : msg::Cancel;
    }
    int shown = 0;
};

int fail(const QString &text)
{
    std::fprintf(stderr, "roi-dump: %s\n", qPrintable(text));
    return 1;
}

int usage()
{
    return fail(
        QStringLiteral("usage: roi-dump defaults DIR | open DIR FILE.QJL | new DIR [field=value ...]"));
}

// The library beside the program directory's files, else the one beside this tool.
bool loadSupportLibrary()
{
    SupportLibrary &library = SupportLibrary::instance();
    if (QFileInfo::exists(SupportLibrary::defaultPath()))
        return library.load(SupportLibrary::defaultPath());
    return library.load(QCoreApplication::applicationDirPath() + QStringLiteral("/libpluxol.so"));
}

// What the introduction page does with the fields entered: it proposes the
// calls and head counts from the clients and the defaults' ratios while only
// the server and client counts change, and stores counts in the ratio fields
// when accepted. The server and client counts are taken as entered first.
class IntroductionPage
{
public:
    explicit IntroductionPage(std::map<QString, double> entries) : m_entries(std::move(entries)) {}

    // Fields of the profile that are not on the page (growths and salaries)
    // go straight into the record.
    bool applyOffPageFields(IntroProfile &profile, QString &error) const
    {
        const std::map<QString, std::function<void(double)>> offPage = {
            {QStringLiteral("ServerGrowthPcnt"), [&](double v) { profile.ServerGrowthPcnt = Percent(v); }},
            {QStringLiteral("ClientGrowthPcnt"), [&](double v) { profile.ClientGrowthPcnt = Percent(v); }},
            {QStringLiteral("SalaryLANMgr"), [&](double v) { profile.SalaryLANMgr = v; }},
            {QStringLiteral("LANMgrGrowthPcnt"), [&](double v) { profile.LANMgrGrowthPcnt = Percent(v); }},
            {QStringLiteral("SalarySupportMgr"), [&](double v) { profile.SalarySupportMgr = v; }},
            {QStringLiteral("SupportMgrGrowthPcnt"),
             [&](double v) { profile.SupportMgrGrowthPcnt = Percent(v); }},
            {QStringLiteral("SalarySupportStaff"), [&](double v) { profile.SalarySupportStaff = v; }},
            {QStringLiteral("SupportStaffGrowthPcnt"),
             [&](double v) { profile.SupportStaffGrowthPcnt = Percent(v); }},
        };
        for (const auto &[name, value] : m_entries) {
            if (const auto it = offPage.find(name); it != offPage.end())
                it->second(value);
            else if (!isPageField(name)) {
                error = QStringLiteral("unknown IntroProfile field: ") + name;
                return false;
            }
        }
        return true;
    }

    bool accept(IntroProfile &profile) const
    {
        Fields f;
        f.servers = profile.NumServers;
        f.clients = profile.NumClients;
        f.callLength = profile.AvgCallLength;
        f.downtime = profile.ServerDowntimePerWeekPerServer;
        propose(profile, f);

        // Typing a server or client count re-proposes; any other field stops that.
        if (auto v = entry("NumServers"))
            f.servers = *v;
        if (auto v = entry("NumClients"))
            f.clients = *v;
        propose(profile, f);
        if (auto v = entry("SupportCallsPerWeekPerUser"))
            f.calls = *v;
        if (auto v = entry("AvgCallLength"))
            f.callLength = *v;
        if (auto v = entry("ServerDowntimePerWeekPerServer"))
            f.downtime = *v;
        if (auto v = entry("UsersPerLANMgr"))
            f.lanManagers = *v;
        if (auto v = entry("SupportStaffPerSupportMgr"))
            f.supportManagers = *v;
        if (auto v = entry("UsersPerSupportStaff"))
            f.supportStaff = *v;

        profile.NumServers = f.servers;
        profile.NumClients = f.clients;
        profile.SupportCallsPerWeekPerUser = f.calls;
        profile.AvgCallLength = f.callLength;
        profile.ServerDowntimePerWeekPerServer = f.downtime;
        profile.UsersPerLANMgr = f.lanManagers;
        profile.SupportStaffPerSupportMgr = f.supportManagers;
        profile.UsersPerSupportStaff = f.supportStaff;
        return true;
    }

private:
    struct Fields {
        double servers = 0, clients = 0, calls = 0, callLength = 0, downtime = 0;
        double lanManagers = 0, supportManagers = 0, supportStaff = 0;
    };

    static bool isPageField(const QString &name)
    {
        static const QStringList names = {
            QStringLiteral("NumServers"),
            QStringLiteral("NumClients"),
            QStringLiteral("SupportCallsPerWeekPerUser"),
            QStringLiteral("AvgCallLength"),
            QStringLiteral("ServerDowntimePerWeekPerServer"),
            QStringLiteral("UsersPerLANMgr"),
            QStringLiteral("SupportStaffPerSupportMgr"),
            QStringLiteral("UsersPerSupportStaff"),
        };
        return names.contains(name);
    }

    std::optional<double> entry(const char *name) const
    {
        const auto it = m_entries.find(QString::fromLatin1(name));
        return it == m_entries.end() ? std::nullopt : std::optional<double>(it->second);
    }

    static double atLeastOne(double value) { return value < 1 ? 1.0 : value; }
    static double headCount(double count, double ratio)
    {
        return ratio > 0 ? atLeastOne(Round(count / ratio, 1)) : 0.0;
    }

    // The profile still holds the defaults' ratios while the page is open.
    static void propose(const IntroProfile &ratios, Fields &f)
    {
        f.calls = atLeastOne(Round(ratios.SupportCallsPerWeekPerUser * f.clients, 0));
        f.lanManagers = headCount(f.clients, ratios.UsersPerLANMgr);
        f.supportStaff = headCount(f.clients, ratios.UsersPerSupportStaff);
        f.supportManagers = headCount(f.supportStaff, ratios.SupportStaffPerSupportMgr);
    }

    std::map<QString, double> m_entries;
};

struct Program {
    RoiData roi;
    FeatureData features;
    IntlSettings intl;
    AnalysisFileState state;
    PlainChangedDataFlag changed;
    AnalysisSession session{{roi, features, intl, state.kinds, {}}, state, changed, program::settingsFile()};
    RoiModel model{roi};
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();
    const QString command = args.at(0);
    const QString dir = QDir(args.at(1)).absolutePath();
    if (!QFileInfo(dir).isDir())
        return fail(QStringLiteral("not a directory: ") + dir);

    program::setDirectory(dir);
    if (!loadSupportLibrary())
        return fail(QStringLiteral("cannot load the support library: ") +
                    SupportLibrary::instance().errorText());
    runFlags().trapErrors = true;
    CountingMessages messages;
    msg::setSink(&messages);

    Program p;
    IntlInit(p.intl);
    SetUntitled(p.state);
    const DefaultsFilesLookup lookup = FindDefaultsFiles(program::settingsFile());
    if (lookup.problem == DefaultsFilesLookup::Problem::MissingEntry)
        return fail(QStringLiteral("no defaults-file entries in ") + program::settingsFile());
    if (lookup.problem == DefaultsFilesLookup::Problem::MissingLocalizedFile)
        return fail(QStringLiteral("cannot find ") + lookup.missingPath);
    p.session.records.defaults = lookup.files;
    p.model.setDefaultsLoader([&](RoiData &) { return LoadDefaultParameters(p.session.records); });

    if (command == u"defaults" && args.size() == 2) {
        if (!LoadDefaultParameters(p.session.records))
            return fail(QStringLiteral("cannot load the defaults file ") + lookup.files.defaultsFile);
    } else if (command == u"open" && args.size() == 3) {
        const QString file = QFileInfo(args.at(2)).absoluteFilePath();
        if (!QFileInfo(file).isReadable())
            return fail(QStringLiteral("cannot read ") + file);
        if (FileOpenAnalysis(p.session, AnalysisKind::ReturnOnInvestment, file) != OpenOutcome::Loaded)
            return fail(QStringLiteral("cannot open ") + file);
    } else if (command == u"new") {
        std::map<QString, double> entries;
        for (const QString &arg : args.mid(2)) {
            const qsizetype equals = arg.indexOf(u'=');
            bool ok = false;
            const double value = equals > 0 ? QLocale::c().toDouble(arg.mid(equals + 1), &ok) : 0.0;
            if (!ok)
                return fail(QStringLiteral("not field=number: ") + arg);
            entries[arg.left(equals)] = value;
        }
        const IntroductionPage page(std::move(entries));
        QString error;
        NewAnalysisSteps steps;
        steps.introductionPage = [&](IntroProfile &profile) {
            return page.applyOffPageFields(profile, error) && page.accept(profile);
        };
        if (FileNewAnalysis(p.session, AnalysisKind::ReturnOnInvestment, steps) != NewOutcome::Started)
            return fail(error.isEmpty() ? QStringLiteral("File New did not complete") : error);
    } else {
        return usage();
    }
    if (messages.shown > 0)
        return fail(QStringLiteral("the analysis did not load cleanly"));

    p.model.RunAllModels();
    if (!p.model.lastRunSucceeded() || messages.shown > 0)
        return fail(QStringLiteral("the model run failed"));

    const std::string out = printResultTables(p.roi.results);
    std::fwrite(out.data(), 1, out.size(), stdout);
    msg::setSink(nullptr);
    return 0;
}
