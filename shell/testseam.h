#pragma once

#include "common/messages.h"

#include <QList>
#include <QString>

#include <memory>

class QAbstractScrollArea;
class QRect;
class QWidget;

// The program's seam for end-to-end tests, switched on by the environment:
//   TOLLMERE_TEST_CONSOLE=1       message boxes go to standard error, one line
//                                 each, and are answered at once; the start-up's
//                                 milestones are written there too ("EVENT ...")
//   TOLLMERE_TEST_ANSWERS=yes,no  the answers, in order (yes, no, cancel, ok or the
//                                 codes); when they run out: OK, or No / Cancel
//   TOLLMERE_TEST_CLOSE_AFTER_MS  closes the frame that long after it is ready, and
//                                 again after a refused close while answers are left
//   TOLLMERE_TEST_END_AFTER_MS    ends the run that long after it is ready, without
//                                 the closing sequence (a test that keeps it open)
namespace testseam {

bool active();
void event(const QString &what);
// "x=.. y=..": where the centre of an area of a widget lies on the screen, for
// the tests' mouse.
QString screenCentre(const QWidget &widget, const QRect &area);
// From now on, whenever they may have moved: where the arrows of a view's scroll
// bars are on the screen and the view's own area, with the scroll bars' ends, as
// "NAME up=x,y down=x,y left=x,y right=x,y area=x,y,w,h rows=n columns=n at=r,c"
// (rows and columns: the scroll bars' ends; at: where they stand).
void reportScrollArrows(QAbstractScrollArea &view, const QString &name);
int closeAfterMilliseconds(); // -1 when not asked for
int endAfterMilliseconds();   // -1 when not asked for

class ConsoleMessages : public msg::Sink
{
public:
    explicit ConsoleMessages(const QString &answers);
    int show(const QString &text, const QString &title, msg::Icon icon, int buttons) override;
    bool hasAnswersLeft() const { return !m_answers.isEmpty(); }

private:
    QList<int> m_answers;
};

std::unique_ptr<ConsoleMessages> consoleMessages();

} // namespace testseam
