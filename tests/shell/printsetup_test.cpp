// Print Setup: the page set-up dialog over a printer made from the kept
// choices, whose OK keeps the new choice for the next print.

#include "shell/filedialogs.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPageSize>
#include <QRadioButton>

namespace {

TEST(PrintSetupTest, TheSetUpDialogKeepsTheChoiceOnlyOnOk)
{
    struct Case {
        const char *name;
        bool ok;
        QPageLayout::Orientation kept;
    };
    for (const Case &c : {Case{"cancelled", false, QPageLayout::Portrait}, Case{"ok", true, QPageLayout::Landscape}}) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        bool landscapeOffered = false;
        // Answered from inside the dialog's own loop, as a user would.
        QtFileDialogs dialogs(nullptr, [&](QDialog &dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            QMetaObject::invokeMethod(
                &dialog,
                [&] {
                    if (auto *landscape = dialog.findChild<QRadioButton *>(QStringLiteral("landscape"))) {
                        landscapeOffered = true;
                        landscape->click();
                    }
                    if (c.ok)
                        dialog.accept();
                    else
                        dialog.reject();
                },
                Qt::QueuedConnection);
            dialog.exec();
        });
        PrinterSettings portrait;
        portrait.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        dialogs.setPrinterSettings(portrait);
        EXPECT_EQ(dialogs.printSetup(), c.ok);
        EXPECT_EQ(shown, QStringList{QStringLiteral("QPageSetupDialog")}) << "not the print dialog";
        EXPECT_TRUE(landscapeOffered);
        ASSERT_TRUE(dialogs.printerSettings().pageLayout);
        EXPECT_EQ(dialogs.printerSettings().pageLayout->orientation(), c.kept);
    }
}

} // namespace
