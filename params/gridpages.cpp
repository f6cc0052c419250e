/*
 * Registers factories that build the grid pages when they are opened, not now. Each factory holds
 * its own copy of the options function.
 */
#include "params/gridpages.h"

#include "params/implementationpage.h"
#include "params/parameterpages.h"
#include "params/taskgridpage.h"

void registerGridPages(ParameterPages &pages, std::function<GridPageOptions()> options)
{
    for (const int16_t page : {int16_t(2), int16_t(3), int16_t(8)}) {
        pages.registerPage(
            page, [page, options](const PageContext &context) -> std::unique_ptr<ParameterPage> {
                // The definition is dereferenced here, so a page number added to the list above
                // needs one too.
                return std::make_unique<TaskGridPage>(context, *taskPageDefinition(page), options());
            });
    }
    pages.registerPage(ImplementationPage::kPageNumber,
                       [options](const PageContext &context) -> std::unique_ptr<ParameterPage> {
                           return std::make_unique<ImplementationPage>(context, options());
                       });
}
