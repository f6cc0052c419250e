#pragma once

// The parameter pages by number (1 to 11, the page of each result view) and the
// introduction page of File New. A page's window is built afresh at each opening.

#include "params/parameterpage.h"
#include "views/modalrunner.h"

#include <QMap>

#include <functional>
#include <memory>

class ParameterPages
{
public:
    using Factory = std::function<std::unique_ptr<ParameterPage>(const PageContext &)>;

    explicit ParameterPages(PageContext context, ModalRunner runModal = execModal());

    // Page numbers 1 to 11 as the Edit command sets them.
    void registerPage(int16_t page, Factory factory);
    bool hasPage(int16_t page) const { return m_factories.contains(page); }

    // The page of a result view, captioned "<view name> Profile". True when it
    // was accepted; false too for a page that does not exist.
    bool showPage(int16_t page, const QString &viewName);
    // The introduction page with its own caption. True when it was accepted.
    bool showIntroPage();

private:
    PageContext m_context;
    ModalRunner m_runModal;
    QMap<int16_t, Factory> m_factories;
};
