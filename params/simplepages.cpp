/*
 * Registers the pages that need nothing but the context to be built, each under the number its own
 * class declares.
 */
#include "params/simplepages.h"

#include "params/downtimepage.h"
#include "params/downtimesavingspage.h"
#include "params/parameterpages.h"
#include "params/staffpage.h"
#include "params/staffsavingspage.h"
#include "params/summarypage.h"
#include "params/supportpage.h"
#include "params/supportsavingspage.h"

namespace {

template <class Page> void add(ParameterPages &pages)
{
    // The factory captures nothing and runs only when the page is opened; Page needs a kPageNumber
    // and a constructor taking the context.
    pages.registerPage(Page::kPageNumber,
                       [](const PageContext &context) { return std::make_unique<Page>(context); });
}

} // namespace

void registerSimplePages(ParameterPages &pages)
{
    add<StaffPage>(pages);
    add<SupportPage>(pages);
    add<DowntimePage>(pages);
    add<StaffSavingsPage>(pages);
    add<SupportSavingsPage>(pages);
    add<DowntimeSavingsPage>(pages);
    add<SummaryPage>(pages);
}
