#include "views/viewcatalogue.h"

#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

#include <array>

namespace {

constexpr auto kModule = "VIEW";

// The title ids do not follow the view numbers (views 3 to 5 and 9, 10 swap).
constexpr std::array<int32_t, VIEW_LAST> kTitleIds = {
    13000, 13001, 13004, 13002, 13003, 13005, 13006, 13007, 13009, 13008, 13010, 13011,
};

// The text files' section names are the program's own, not texts of the library:
// the files are keyed by them whatever the language.
constexpr std::array<const char *, VIEW_LAST> kSectionNames = {
    "Executive Summary",
    "IS Staff Analysis",
    "Support Costs",
    "Management Time",
    "Management Costs",
    "Server Downtime Costs",
    "Kellwander Implementation Cost",
    "IS Staff Expense Savings",
    "Support Savings",
    "Management Task Savings",
    "Downtime Savings",
    "Summary",
};

constexpr int32_t kTabsSetA = 10001;
constexpr int32_t kTabsSetB = 10002;
constexpr int32_t kTabsSetC = 10003;

} // namespace

QString sGetViewNameFromType(int16_t view)
{
    Routine r(TraceLevel::Views, kModule, "sGetViewNameFromType");
    return r.run([&] { return isViewNumber(view) ? DllLoadString(kTitleIds[view - 1]) : QString(); },
                 QString());
}

QString sGetViewSectionNameForPresText(int16_t view)
{
    Routine r(TraceLevel::Views, kModule, "sGetViewSectionNameForPresText");
    return r.run(
        [&] { return isViewNumber(view) ? QString::fromLatin1(kSectionNames[view - 1]) : QString(); },
        QString());
}

const QString &ViewTabCaptions::forView(int view) const
{
    switch (viewSetOf(view)) {
    case ViewSet::A:
        return a;
    case ViewSet::B:
        return ab;
    case ViewSet::C:
        break;
    }
    return all;
}

ViewTabCaptions BuildViewTabCaptions()
{
    ViewTabCaptions tabs;
    tabs.all = DllLoadString(kTabsSetA) + u'|' + DllLoadString(kTabsSetB) + u'|' + DllLoadString(kTabsSetC);
    // Tab n ends before the n-th "|": set A is the first tab, sets A and B the first six.
    const auto prefix = [&](int lastView) {
        const int bar = nNthStringPos(tabs.all, QStringLiteral("|"), lastView);
        return bar > 0 ? tabs.all.left(bar - 1) : tabs.all;
    };
    tabs.a = prefix(VIEW_SET_A.last);
    tabs.ab = prefix(VIEW_SET_B.last);
    return tabs;
}
