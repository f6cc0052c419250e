/*
 * Gives the text box an event filter, which the box owns as its parent, to select the text when
 * focus arrives.
 */
#include "common/windows/selectonfocus.h"

#include "common/windows/dialogutils.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

class SelectOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *box = static_cast<QLineEdit *>(watched);
            // The zero delay lets the current events finish first; with box as context, the call
            // is dropped if box is destroyed.
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus())
                    SelText(box);
            });
        }
        return false;
    }
};

} // namespace

void selectAllOnFocus(QLineEdit *box)
{
    box->installEventFilter(new SelectOnFocus(box));
}
