/*
 * Opens, refreshes and closes the one result window, using functions supplied by the caller for
 * the model run and the frame. The methods reach the window through window(), so a window already
 * unloaded counts as none. ShowViewForm runs the models only before it creates a window, and
 * showActionWindow adds the run for one that is already open.
 */
#include "views/resultviews.h"

#include "common/hourglass.h"
#include "common/trace.h"
#include "views/presenttextwindow.h"
#include "views/resultwindow.h"
#include "views/resultwindowhost.h"
#include "views/viewcalcerror.h"
#include "views/viewcatalogue.h"
#include "views/viewtexts.h"

namespace {
constexpr auto kModule = "VIEW";
}

// host and texts are kept by reference and have to outlive this object; context is copied. Frame
// has no built-in create and close, so empty ones are filled in here.
ResultViews::ResultViews(ResultWindowHost &host, const ViewContext &context, const ViewTexts &texts,
                         std::function<void()> runAllModels, Frame frame, ModalRunner runModal)
    : m_host(host), m_context(context), m_texts(texts), m_runAllModels(std::move(runAllModels)),
      m_frame(std::move(frame)), m_runModal(std::move(runModal))
{
    if (!m_frame.create) {
        m_frame.create = [](ResultWindowHost &h, const ViewContext &c, const ViewTexts &t) {
            return new ResultWindow(h, c, t);
        };
    }
    if (!m_frame.close)
        m_frame.close = [](ResultWindow &window) { window.close(); };
}

ResultViews::~ResultViews() = default;

// WA_DeleteOnClose deletes the window some time after it closes, so an unloaded window can still
// exist for a while. After the deletion the QPointer is null.
ResultWindow *ResultViews::window() const
{
    return m_window && !m_window->isUnloaded() ? m_window.data() : nullptr;
}

void ResultViews::ShowViewForm()
{
    Routine r(TraceLevel::Views, kModule, "ShowViewForm");
    r.run([&] {
        m_host.setFileNamePanel(m_host.displayName().toLower());
        if (ResultWindow *open = window()) {
            m_frame.show(*open);
            return;
        }
        // The run comes before the window exists, so a modelRunFinished during it has nothing to
        // redraw.
        m_runAllModels();
        {
            HourglassScope busy;
            ResultWindow *created = m_frame.create(m_host, m_context, m_texts);
            created->setAttribute(Qt::WA_DeleteOnClose);
            // Stored before setFormLoaded, so that window() already finds it during the first
            // drawing.
            m_window = created;
            created->setFormLoaded();
        }
        m_frame.show(*m_window);
    });
}

void ResultViews::showActionWindow()
{
    if (isOpen())
        m_runAllModels();
    ShowViewForm();
}

void ResultViews::modelRunFinished()
{
    if (ResultWindow *open = window())
        open->display();
}

void ResultViews::DisplayPresentationText()
{
    Routine r(TraceLevel::FileIO, kModule, "DisplayPresentationText");
    r.run([&] {
        ResultWindow *open = window();
        if (!open || !m_frame.resultWindowActive())
            return;
        PresentTextWindow dialog(m_frame.frameWindow());
        {
            HourglassScope busy;
            const int16_t view = open->currentView();
            dialog.setTitle(sGetViewNameFromType(view));
            // Errors in the figures stay in the text as "{unavailable}".
            ViewCalcError ignored;
            dialog.setText(
                m_texts.DisplayViewText(sGetViewSectionNameForPresText(view), view, m_context, ignored));
        }
        m_runModal(dialog);
    });
}

bool ResultViews::queryCloseForFrame()
{
    ResultWindow *open = window();
    return !open || open->queryClose(CloseOrigin::Frame);
}

void ResultViews::unload(CloseOrigin origin)
{
    if (ResultWindow *open = window()) {
        // closeEvent reads the origin, so it has to be set before the close; without it the close
        // counts as the user's.
        open->setCloseOrigin(origin);
        m_frame.close(*open);
    }
}
