#pragma once
// Answering Qt's print dialog as a user printing to a file does, so that a
// test's job goes to its own file, never to the machine's default printer,
// which the dialog chooses first when there is one.

#include "TestUtil.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// The print dialog's own widgets: the destinations and the file's name.
inline QComboBox* printDestinations(QWidget* dialog) {
    return dialog->findChild<QComboBox*>(QStringLiteral("printers"));
}
inline QLineEdit* printFileField(QWidget* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
}

// How many destinations Print Grid's dialog offers, the dialog then
// cancelled: one, "Print to File (PDF)", when no queue can be reached.
inline int offeredDestinations(MainWindow& form) {
    int destinations = -1;
    DialogAnswerer answer([&](QWidget* w) {
        destinations = printDestinations(w)->count();
        qobject_cast<QDialog*>(w)->reject();
    });
    QTest::mouseClick(buttonNamed(form, "PrintBtn"), Qt::LeftButton);
    return answer.seen == 1 ? destinations : -1;
}

// "Print to File (PDF)" chosen, `pdf` typed as its name, OK; the printer
// then writes that file.
inline void answerPrintToFile(QWidget* dialog, const QString& pdf) {
    QComboBox* destinations = printDestinations(dialog);
    QLineEdit* file = printFileField(dialog);
    QVERIFY(destinations && file);
    destinations->setCurrentIndex(destinations->count() - 1);
    QCOMPARE(destinations->currentText(), QStringLiteral("Print to File (PDF)"));
    file->setText(pdf);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    const QPrinter* printer = qobject_cast<QPrintDialog*>(dialog)->printer();
    QCOMPARE(printer->outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer->outputFileName(), pdf);
    QVERIFY(printer->printerName().isEmpty());
}

// The title a PDF carries, as pdfinfo reads it.
inline QString pdfTitle(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
            .match(runTool("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1) : QString();
}
