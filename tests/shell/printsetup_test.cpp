// Print Setup: the printer set-up dialog (printer, paper size, orientation)
// over the kept choices, whose OK keeps the new choice for the next print.

#include "print/printersetupdialog.h"
#include "shell/filedialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPageSize>
#include <QRadioButton>

namespace {

// Both cases change paper and orientation in the dialog and differ only in the answer, so the
// cancelled one shows that changes made before Cancel are dropped.
TEST(PrintSetupTest, TheSetUpDialogKeepsTheChoiceOnlyOnOk)
{
    struct Case {
        const char *name;
        bool ok;
        QPageLayout::Orientation kept;
        QPageSize::PageSizeId paper;
    };
    for (const Case &c : {Case{"cancelled", false, QPageLayout::Portrait, QPageSize::A4},
                          Case{"ok", true, QPageLayout::Landscape, QPageSize::Legal}}) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        bool printersOffered = false;
        // Answered from inside the dialog's own loop, as a user would.
        QtFileDialogs dialogs(nullptr, [&](QDialog &dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            // Queued, so it runs once exec() below has started its loop. Called directly, it would
            // answer before exec(), which would then show the dialog and wait with nobody to close
            // it. The captured references stay valid because exec() returns before this function
            // does.
            QMetaObject::invokeMethod(
                &dialog,
                [&] {
                    auto *printer = dialog.findChild<QComboBox *>(QStringLiteral("printer"));
                    printersOffered = printer && printer->count() >= 1;
                    if (auto *paper = dialog.findChild<QComboBox *>(QStringLiteral("paper")))
                        paper->setCurrentIndex(paper->findText(QPageSize(QPageSize::Legal).name()));
                    if (auto *landscape = dialog.findChild<QRadioButton *>(QStringLiteral("landscape")))
                        landscape->click();
                    if (c.ok)
                        dialog.accept();
                    else
                        dialog.reject();
                },
                Qt::QueuedConnection);
            dialog.exec();
        });
        // Starts from values that differ from the dialog's Legal landscape in both respects, so a
        // kept and a dropped choice can be told apart.
        PrinterSettings portrait;
        portrait.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        dialogs.setPrinterSettings(portrait);
        EXPECT_EQ(dialogs.printSetup(), c.ok);
        EXPECT_EQ(shown, QStringList{QStringLiteral("PrinterSetupDialog")});
        EXPECT_TRUE(printersOffered);
        // The layout is optional and must be there before its parts are compared.
        ASSERT_TRUE(dialogs.printerSettings().pageLayout);
        EXPECT_EQ(dialogs.printerSettings().orientation(), c.kept);
        // Compares the sizes of the sheets, whatever names they carry.
        EXPECT_TRUE(dialogs.printerSettings().paper().isEquivalentTo(QPageSize(c.paper)));
    }
}

} // namespace
