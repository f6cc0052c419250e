/*
 * Maps page numbers to factories and builds a page only when it is to be shown. The window is
 * destroyed when its modal run ends, so what was entered lasts only through the records the
 * context refers to.
 */
#include "params/parameterpages.h"

#include "params/introprofilepage.h"
#include "params/showparmform.h"

ParameterPages::ParameterPages(PageContext context, ModalRunner runModal)
    : m_context(std::move(context)), m_runModal(std::move(runModal))
{
}

void ParameterPages::registerPage(int16_t page, Factory factory)
{
    // Registering a number a second time replaces the earlier factory.
    m_factories.insert(page, std::move(factory));
}

bool ParameterPages::showPage(int16_t page, const QString &viewName)
{
    const auto found = m_factories.constFind(page);
    if (found == m_factories.constEnd())
        return false;
    const std::unique_ptr<ParameterPage> window = (*found)(m_context);
    return window && ShowParmForm(*window, viewName, 0, -1, m_runModal);
}

bool ParameterPages::showIntroPage()
{
    IntroProfilePage window(m_context);
    return ShowParmForm(window, QString(), 0, -1, m_runModal);
}
