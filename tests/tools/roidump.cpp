// roi-dump: loads an analysis as the program does, runs the model and prints
// every result field (see resultprinter.h), or prints its parameters and saves it.
//
//   roi-dump defaults DIR             the defaults, as the program's start-up loads them
//   roi-dump open DIR FILE.QJL        File Open of a common analysis file
//   roi-dump new DIR [field=value...] File New with the introduction page's
//                                     fields entered and accepted
//   roi-dump report DIR FILE.QJL OUT.pdf KIND [--paper=KEY] [--landscape]
//                                     File Open, then the report printed to a
//                                     PDF file as the print dialog prints it;
//                                     KIND: summary, view N, full, parameters;
//                                     the paper as Print Setup keeps it
//   roi-dump parms DIR FILE.QJL       File Open, then every parameter the analysis
//                                     holds as <record>.<field>=<value> (see
//                                     parameterfields.h)
//   roi-dump save DIR FILE.QJL [<record>.<field>=<value> ...]
//                                     File Open, the fields set, the model run,
//                                     File Save
//   roi-dump saveas DIR FILE.QJL TARGET [<record>.<field>=<value> ...]
//                                     the same with File Save As to TARGET
//
// DIR is the program directory (settings file, defaults files, INTL.INI).
// Exit status 1 with a message on standard error when a file cannot be read,
// a message box was shown or the run failed; parms prints the parameters all
// the same.

#include "tests/tools/parameterfields.h"
#include "tests/tools/reportcommand.h"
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
#include "params/introproposals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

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
        QStringLiteral("usage: roi-dump defaults DIR | open DIR FILE.QJL | new DIR [field=value ...] | "
                       "report DIR FILE.QJL OUT.pdf KIND [--paper=KEY] [--landscape] | "
                       "parms DIR FILE.QJL | save DIR FILE.QJL [record.field=value ...] | "
                       "saveas DIR FILE.QJL TARGET [record.field=value ...]"));
}

// The library beside the program directory's files, else the one beside this tool.
bool loadSupportLibrary()
{
    SupportLibrary &library = SupportLibrary::instance();
    if (QFileInfo::exists(SupportLibrary::defaultPath()))
        return library.load(SupportLibrary::defaultPath());
    return library.load(QCoreApplication::applicationDirPath() + QStringLiteral("/libpluxol.so"));
}

// The introduction page with the fields entered and accepted: its loading
// proposes the calls and head counts from the clients and the defaults' ratios,
// typing the server or client count proposes again while the proposals are on,
// typing any support or staff figure stops them, and OK stores the counts in
// the ratio fields. The server and client counts are taken as entered first.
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
            else if (!pageField(name)) {
                error = QStringLiteral("unknown IntroProfile field: ") + name;
                return false;
            }
        }
        return true;
    }

    bool accept(IntroProfile &profile) const
    {
        const IntroProposals proposals(profile);
        IntroProposalSwitch proposing;
        IntroPageValues values = proposals.loadedValues(profile);
        proposing.turnOn();
        for (const PageField &field : kPageFields) {
            const auto it = m_entries.find(QString::fromLatin1(field.name));
            if (it == m_entries.end())
                continue;
            values.*field.value = it->second;
            if (field.computing) {
                if (proposing.isOn())
                    proposals.propose(values);
            } else {
                proposing.supportFigureChanged();
            }
        }
        storeIntroPageValues(values, profile);
        return true;
    }

private:
    // The page's fields by the profile field they are saved into, in the order
    // they are entered; the computing environment's two come first.
    struct PageField {
        const char *name;
        double IntroPageValues::*value;
        bool computing;
    };
    static constexpr PageField kPageFields[] = {
        {"NumServers", &IntroPageValues::servers, true},
        {"NumClients", &IntroPageValues::clients, true},
        {"SupportCallsPerWeekPerUser", &IntroPageValues::callsPerWeek, false},
        {"AvgCallLength", &IntroPageValues::callLength, false},
        {"ServerDowntimePerWeekPerServer", &IntroPageValues::downtimePerServer, false},
        {"UsersPerLANMgr", &IntroPageValues::lanManagers, false},
        {"SupportStaffPerSupportMgr", &IntroPageValues::supportManagers, false},
        {"UsersPerSupportStaff", &IntroPageValues::supportStaff, false},
    };

    static bool pageField(const QString &name)
    {
        return std::any_of(std::begin(kPageFields), std::end(kPageFields),
                           [&](const PageField &f) { return name == QLatin1String(f.name); });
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
    ParameterFields parameters{roi, features, intl};
};

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// File Open of an existing common file.
int openAnalysis(Program &p, const QString &file)
{
    if (!QFileInfo(file).isReadable())
        return fail(QStringLiteral("cannot read ") + file);
    if (FileOpenAnalysis(p.session, AnalysisKind::ReturnOnInvestment, file) != OpenOutcome::Loaded)
        return fail(QStringLiteral("cannot open ") + file);
    return 0;
}

// The fields typed into the pages: each record.field=value sets one, and the
// analysis is then changed, as after an accepted page.
int setFields(Program &p, const QStringList &assignments)
{
    for (const QString &a : assignments) {
        const qsizetype equals = a.indexOf(u'=');
        QString error;
        if (equals <= 0)
            return fail(QStringLiteral("not record.field=value: ") + a);
        if (!p.parameters.set(a.left(equals), a.mid(equals + 1), error))
            return fail(error);
    }
    p.changed.SetDirty();
    return 0;
}

// Open, set, run and save: Save, or Save As when target is given.
int saveAnalysis(Program &p, const CountingMessages &messages, const QString &file, const QString &target,
                 const QStringList &assignments)
{
    if (const int status = openAnalysis(p, file))
        return status;
    if (messages.shown > 0)
        return fail(QStringLiteral("the analysis did not load cleanly"));
    if (const int status = setFields(p, assignments))
        return status;
    p.model.RunAllModels();
    if (!p.model.lastRunSucceeded() || messages.shown > 0)
        return fail(QStringLiteral("the model run failed"));
    const SaveOutcome saved =
        target.isEmpty() ? FileSaveAnalysis(p.session) : FileSaveAnalysisAs(p.session, absolute(target));
    if (!saved || messages.shown > 0)
        return fail(QStringLiteral("the analysis was not saved"));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Printing needs fonts, which need the GUI application (without a display).
    const bool report = argc > 1 && qstrcmp(argv[1], "report") == 0;
    if (report && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app = report ? std::make_unique<QGuiApplication>(argc, argv)
                                                         : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList args = app->arguments().mid(1);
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
    } else if ((command == u"open" && args.size() == 3) || (command == u"report" && args.size() >= 5)) {
        if (const int status = openAnalysis(p, absolute(args.at(2))))
            return status;
    } else if (command == u"parms" && args.size() == 3) {
        const int status = openAnalysis(p, absolute(args.at(2)));
        const std::string out = p.parameters.print();
        std::fwrite(out.data(), 1, out.size(), stdout);
        if (status == 0 && messages.shown > 0)
            return fail(QStringLiteral("the analysis did not load cleanly"));
        return status;
    } else if (command == u"save" && args.size() >= 3) {
        return saveAnalysis(p, messages, absolute(args.at(2)), QString(), args.mid(3));
    } else if (command == u"saveas" && args.size() >= 4) {
        return saveAnalysis(p, messages, absolute(args.at(2)), args.at(3), args.mid(4));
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

    if (report) {
        QString error;
        const int status = printReportCommand(p.roi, p.intl, args.mid(3), &error);
        if (status != 0 || messages.shown > 0)
            return fail(error.isEmpty() ? QStringLiteral("the report did not print cleanly") : error);
        msg::setSink(nullptr);
        return 0;
    }
    const std::string out = printResultTables(p.roi.results);
    std::fwrite(out.data(), 1, out.size(), stdout);
    msg::setSink(nullptr);
    return 0;
}
