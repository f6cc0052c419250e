#pragma once

// Answers the dialogs a test opens, in place and in the order they open (a
// page first, then the editor it opens from its script): each gets the next script; a dialog still open after
// its script is cancelled. A dialog without a script is counted and cancelled.

#include "views/modalrunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QList>

#include <functional>

class DialogScripts
{
public:
    template <class Dialog> void add(std::function<void(Dialog &)> script)
    {
        m_scripts.append([script](QDialog &dialog) {
            auto *typed = dynamic_cast<Dialog *>(&dialog);
            ASSERT_NE(typed, nullptr) << "another dialog opened: " << dialog.objectName().toStdString();
            script(*typed);
        });
    }

    ModalRunner runner()
    {
        return [this](QDialog &dialog) {
            const int index = m_opened++;
            m_leftOpen.append(false);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            if (!m_scripts.isEmpty())
                m_scripts.takeFirst()(dialog);
            m_leftOpen[index] = dialog.isVisible();
            if (dialog.isVisible())
                dialog.done(QDialog::Rejected);
        };
    }

    int opened() const { return m_opened; }
    // Whether each dialog, in the order they opened, was still open after its script.
    const QList<bool> &leftOpen() const { return m_leftOpen; }
    int unused() const { return int(m_scripts.size()); }

private:
    QList<std::function<void(QDialog &)>> m_scripts;
    QList<bool> m_leftOpen;
    int m_opened = 0;
};
