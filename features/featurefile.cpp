#include "features/featurefile.h"

#include "common/fileproblem.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/messages.h"
#include "common/program.h"
#include "common/runflags.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "features/featurescores.h"
#include "platform/core/profilestore.h"
#include "platform/core/regularfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

namespace {

constexpr const char *kModule = "FEATURE";

enum TextId : int32_t {
    ListCutShort = 1101,
    ListWithoutFeatures = 1102,
    AnalysisNotStarted = 1103,
};

QString section()
{
    return QString::fromLatin1(FEATURE_SECTION);
}

// "Feature" k and the suffix, without blanks: "Feature12Name". Written in place:
// a load or save of a long list builds hundreds of thousands.
QString featureKey(int k, const char *suffix)
{
    char text[48];
    char *end = std::copy_n("Feature", 7, text);
    end = std::to_chars(end, text + 16, k).ptr;
    const size_t suffixLength = std::min<size_t>(std::strlen(suffix), size_t(text + sizeof text - end));
    end = std::copy_n(suffix, suffixLength, end);
    QString key(end - text, Qt::Uninitialized);
    std::copy(text, end, key.data());
    return key;
}

constexpr const char *kFeatureSuffixes[] = {"Name",    "Importance", "Primary", "Other",
                                            "Benefit", "Help",       "Tab"};

// A profile value is one line: a text typed with line breaks (a benefit pasted
// from elsewhere) would otherwise end its key early and turn the rest into
// stray lines. Each break becomes one blank.
QString oneLine(const QString &text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

// The loader goes on after a failing step, without a message: each step runs
// on its own. Without error trapping errors go on to the developer's debugger.
template <class Step> void ignoringErrors(Step &&step)
{
    if (!runFlags().trapErrors) {
        step();
        return;
    }
    try {
        step();
    } catch (const std::exception &) {
    }
}

// The range a number of the file can mean. A value beyond it (a rating of
// 1e308 typed into the file) would give infinite scores, so it is held to the
// nearer end; what is not a number at all reads as 0, held the same way.
struct FieldRange {
    double low;
    double high;
};
constexpr FieldRange kRatingRange{-1, 3};
constexpr FieldRange kImportanceRange{0, 4};
constexpr FieldRange kHelpRange{0, std::numeric_limits<int16_t>::max()};
// Any 16-bit view number: one outside the list drops its feature, so a large
// number must not wrap round into a view that exists.
constexpr FieldRange kTabRange{std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};

double readInRange(const QString &sec, const QString &key, FieldRange range, const QString &file)
{
    const double value = IniGetDouble(sec, key, 0, file);
    return std::clamp(std::isnan(value) ? 0.0 : value, range.low, range.high);
}

// A whole number: the digits before a decimal point, as integer keys read.
int16_t readWholeInRange(const QString &sec, const QString &key, FieldRange range, const QString &file)
{
    return int16_t(std::trunc(readInRange(sec, key, range, file)));
}

} // namespace

std::vector<FeatureView> splitTabCaption(const QString &tabCaption)
{
    std::vector<FeatureView> views;
    // A "|" in the very first place separates nothing: the search starts at the second character.
    qsizetype start = 0;
    qsizetype from = 1;
    while (true) {
        const qsizetype bar = tabCaption.indexOf(u'|', from);
        FeatureView view;
        view.MenuCaption = bar < 0 ? tabCaption.mid(start) : tabCaption.mid(start, bar - start);
        view.Caption = ReplaceString(view.MenuCaption, QStringLiteral("&"), QString());
        views.push_back(view);
        if (bar < 0)
            break;
        start = bar + 1;
        from = start;
    }
    return views;
}

bool ParseFeatureViews(FeatureData &data, const QString &file)
{
    Routine r(TraceLevel::Model, kModule, "ParseFeatureViews");
    return r.run([&] {
        const QString tabCaption = IniGetString(section(), QStringLiteral("TabCaption"), QString(), file);
        std::vector<FeatureView> views = splitTabCaption(tabCaption);
        // The old scores stand until the list is scored again.
        for (size_t v = 0; v < views.size() && v < data.views.size(); ++v) {
            views[v].PrimaryScore = data.views[v].PrimaryScore;
            views[v].OtherScore = data.views[v].OtherScore;
        }
        data.views = std::move(views);
        data.tabCaption = tabCaption;
        data.viewCount = int16_t(data.views.size());
        data.summaryView = data.viewCount;
    });
}

void LoadFeatures(FeatureData &data, const QString &file)
{
    Routine r(TraceLevel::Model, kModule, "LoadFeatures");
    ProfileBatch batch; // parse the file once
    const QString sec = section();

    data.shippedListProblem.clear();
    ignoringErrors([&] { data.features.assign(1, FeatureViewRows{}); });
    ignoringErrors([&] {
        if (!ParseFeatureViews(data, file)) {
            // The views must still describe the rows: fall back to the single summary view.
            data.views.assign(1, FeatureView{});
            data.tabCaption.clear();
            data.viewCount = 1;
            data.summaryView = 1;
        }
    });
    ignoringErrors([&] { data.otherName = IniGetString(sec, QStringLiteral("OtherName"), QString(), file); });
    ignoringErrors(
        [&] { data.primaryProduct = IniGetString(sec, QStringLiteral("PrimaryProduct"), QString(), file); });

    const int n = data.viewCount;
    std::vector<int> rowsUsed;
    ignoringErrors([&] {
        data.features.assign(size_t(n), FeatureViewRows{});
        rowsUsed.assign(size_t(n), 0);
    });

    int count = 0;
    ignoringErrors([&] {
        while (!IniGetString(sec, featureKey(count + 1, "Name"), QString(), file).isEmpty())
            ++count;
    });

    ignoringErrors([&] {
        if (rowsUsed.size() != size_t(n) || data.features.size() != size_t(n))
            return;
        for (int k = 1; k <= count; ++k) {
            const int16_t t = readWholeInRange(sec, featureKey(k, "Tab"), kTabRange, file);
            if (t < 0 || t >= n || rowsUsed[size_t(t)] >= MAX_FEATURE_ROWS)
                continue; // no such view, or the view is full
            FeatureEntry &row = data.features[size_t(t)][size_t(++rowsUsed[size_t(t)])];
            row.Name = IniGetString(sec, featureKey(k, "Name"), QString(), file);
            row.Importance = readWholeInRange(sec, featureKey(k, "Importance"), kImportanceRange, file);
            row.Primary = readInRange(sec, featureKey(k, "Primary"), kRatingRange, file);
            row.Other = readInRange(sec, featureKey(k, "Other"), kRatingRange, file);
            row.Benefit = IniGetString(sec, featureKey(k, "Benefit"), QString(), file);
            row.Help = readWholeInRange(sec, featureKey(k, "Help"), kHelpRange, file);
            row.Tab = t;
        }
    });

    ignoringErrors([&] {
        for (int v = 1; v < n && size_t(v) < rowsUsed.size(); ++v) {
            const int last = rowsUsed[size_t(v)];
            if (last < MAX_FEATURE_ROWS)
                data.features[size_t(v)][size_t(last + 1)] = makeClosingRow(int16_t(v), 0);
        }
    });
}

bool SaveFeatures(const FeatureData &data, const QString &file)
{
    Routine r(TraceLevel::Model, kModule, "SaveFeatures");
    bool written = false;
    r.run([&] {
        // The caller reports its own refusal of a read-only directory.
        if (IsReadOnlyDirectory(ExtractPath(file)))
            return;
        ProfileBatch batch; // the file is written once, at the end
        const QString sec = section();
        bool ok = true;
        ok &= IniWriteString(sec, QStringLiteral("OtherName"), oneLine(data.otherName), file);
        ok &= IniWriteString(sec, QStringLiteral("PrimaryProduct"), oneLine(data.primaryProduct), file);
        ok &= IniWriteString(sec, QStringLiteral("TabCaption"), oneLine(data.tabCaption), file);

        int k = 1;
        for (int v = 1; v < data.viewCount && size_t(v) < data.features.size(); ++v) {
            for (int row = 1; row <= MAX_FEATURE_ROWS; ++row) {
                const FeatureEntry &f = data.features[size_t(v)][size_t(row)];
                if (!holdsFeature(f))
                    continue;
                ok &= IniWriteString(sec, featureKey(k, "Name"), oneLine(f.Name), file);
                ok &= IniWriteInteger(sec, featureKey(k, "Importance"), f.Importance, file);
                ok &= IniWriteDouble(sec, featureKey(k, "Primary"), f.Primary, 2, file);
                ok &= IniWriteDouble(sec, featureKey(k, "Other"), f.Other, 2, file);
                ok &= IniWriteString(sec, featureKey(k, "Benefit"), oneLine(f.Benefit), file);
                ok &= IniWriteInteger(sec, featureKey(k, "Help"), f.Help, file);
                ok &= IniWriteInteger(sec, featureKey(k, "Tab"), f.Tab, file);
                ++k;
            }
        }

        // Features the file held beyond the list: a shorter list reads back as saved.
        for (; !IniGetString(sec, featureKey(k, "Name"), QString(), file).isEmpty(); ++k) {
            for (const char *suffix : kFeatureSuffixes)
                ok &= IniDeleteKey(sec, featureKey(k, suffix), file);
        }
        ok &= batch.commit();
        written = ok;
    });
    return written;
}

QString featureFilePath()
{
    const QString name = QString::fromLatin1(FEATURE_FILE_NAME);
    const QString found = findProgramFile(name);
    return found.isEmpty() ? CreateFileName(program::directory(), name) : found;
}

QString FeatureListProblem(const QString &file)
{
    const regularfile::Contents read = regularfile::readRegularFile(file);
    if (!read.ok())
        return FileProblemText(file, read.refusal);
    ProfileBatch batch; // parse the file once
    const QString sec = section();
    if (IniGetString(sec, featureKey(1, "Name"), QString(), file).isEmpty())
        return sPrint(DllLoadString(ListWithoutFeatures), {file});
    bool cut = !read.bytes.endsWith('\n') && !read.bytes.endsWith('\r');
    for (int k = 1; !cut && !IniGetString(sec, featureKey(k, "Name"), QString(), file).isEmpty(); ++k) {
        for (const char *suffix : kFeatureSuffixes) {
            // An empty value is there; only a key that is not there is cut off.
            const QString absent(1, QChar(0x01));
            if (IniGetString(sec, featureKey(k, suffix), absent, file) == absent) {
                cut = true;
                break;
            }
        }
    }
    return cut ? sPrint(DllLoadString(ListCutShort), {file}) : QString();
}

void LoadShippedFeatures(FeatureData &data)
{
    const QString file = featureFilePath();
    LoadFeatures(data, file);
    BuildSummaryViewContent(data);
    data.otherNamed = false;
    data.shippedListProblem = FeatureListProblem(file);
}

bool ReportShippedListProblem(const FeatureData &data)
{
    if (data.shippedListProblem.isEmpty())
        return false;
    MsgBoxExclaim(data.shippedListProblem + u' ' + DllLoadString(AnalysisNotStarted));
    return true;
}
