// Case files, the case title, and the question that protects unsaved text.

#include "U_Tarnwick.h"

#include "CluePanel.h"
#include "model/CaseFile.h"
#include "model/PuzzleFile.h"
#include "model/TextFile.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>

void TForm1::SetTitle(const QString& title) {
    TitleLbl->setText(title);
    TitleLbl->adjustSize();
}

void TForm1::NbrEdtChange() {
    if (NbrvarsEdt->Value() == NbrVars && NbrValsEdt->Value() == NbrVals) return;
    if (!CheckModified()) return;
    if (!Loading) {
        // Cleared as specified, but Ctrl+Z in the text brings it back.
        Memo1->ClearUndoably();
        SetTitle(QStringLiteral("Untitled Case"));
    }
    StringGrid1->SetVisible(false);
    NbrVals = NbrValsEdt->Value();
    NbrVars = NbrvarsEdt->Value();
    Label3->setText(QStringLiteral("Enter %1 lines below. Each line must contain a category name "
                                   "followed by a colon (:) followed by up to %2 items separated "
                                   "by semicolon (;) characters")
                        .arg(NbrVars)
                        .arg(NbrVals));
}

void TForm1::Memo1KeyPress() {
    Modified = true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    // Every keystroke that produces a character, shortcuts included; the
    // Delete key's DEL is not one.
    // Tab and Shift+Tab only move the focus on.
    if (watched == Memo1 && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        const bool focusKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const QString text = key->text();
        if (!focusKey && !text.isEmpty() && text != QStringLiteral("\x7f")) Memo1KeyPress();
    }
    if (watched == StringGrid1 && e->type() == QEvent::KeyPress &&
        StringGrid1KeyDown(static_cast<QKeyEvent*>(e)))
        return true;
    return QWidget::eventFilter(watched, e);
}

bool TForm1::CheckModified() {
    if (!Modified) return true;
    const TModalResult answer = ConfirmYesNoCancel(QStringLiteral("Save existing values first?"));
    Modified = false;
    bool result = false;
    if (answer == mrYes)
        result = SaveCase(); // a cancelled or failed save stops the caller
    else if (answer == mrNo)
        result = true;
    Modified = !result;
    return result;
}

void TForm1::SaveBtnClick() {
    SaveCase();
}

bool TForm1::SaveCase() {
    const bool hasClues = !Clues->Clues().isEmpty();
    SaveDialog1.FileName =
        TitleLbl->text() + (hasClues ? QStringLiteral(".tnwp") : QStringLiteral(".tnw"));
    if (!SaveDialog1.Execute(this)) return false;
    const QString path = SaveDialog1.FileName;
    const bool puzzle = path.endsWith(QLatin1String(".tnwp"), Qt::CaseInsensitive);
    // A case file has no place for clues: say so before they are left out.
    if (!puzzle && hasClues &&
        !ConfirmOkCancel(QStringLiteral("A case file keeps only the categories: the %1 clues "
                                        "will not be in \"%2\". Save it anyway?")
                             .arg(Clues->Clues().size())
                             .arg(path)))
        return false;
    QString note;
    if (puzzle) {
        const QByteArray bytes = JoinPuzzleText(Memo1->Text(), Clues->Clues()).toUtf8();
        const TWriteResult written = WriteFileAtomically(path, bytes);
        if (written.Status != TWriteResult::Ok) {
            ShowError(
                written.Status == TWriteResult::CannotCreate
                    ? QStringLiteral("Cannot create file \"%1\". %2").arg(path, written.Reason)
                    : QStringLiteral("Stream write error"));
            return false;
        }
    } else {
        const CaseWrite written = WriteCase(path, Memo1->Text());
        if (!written.Ok) {
            ShowError(written.Message);
            return false;
        }
        note = written.Note;
    }
    // Only a file on disk gives the case its new name.
    SetTitle(CaseTitle(path));
    Modified = false;
    if (!note.isEmpty()) ShowMessage(note);
    return true;
}

void TForm1::LoadBtnClick() {
    if (!OpenDialog1.Execute(this)) return;
    LoadCase(OpenDialog1.FileName);
}

void TForm1::LoadCase(const QString& FileName) {
    const QFileInfo info(FileName);
    if (!info.isFile()) return;
    const QString tooLarge = TooLargeMessage(FileName);
    if (info.size() > MaxCaseFileBytes) {
        ShowMessage(tooLarge);
        return;
    }
    if (!CheckModified()) return;
    SetTitle(CaseTitle(FileName));
    Modified = false;
    const TReadResult read = ReadFileBytes(FileName, MaxCaseFileBytes);
    if (read.Status == TReadResult::CannotOpen) {
        ShowError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, read.Reason));
        return;
    }
    if (read.Status == TReadResult::TooLarge) { // it grew since we looked
        ShowMessage(tooLarge);
        return;
    }
    // The file's text, cleaned before it goes in: the text box is filled
    // once, with what deleting the blank lines from it would leave. A
    // puzzle's clues go to the clue panel; a case file has none.
    const bool puzzle = FileName.endsWith(QLatin1String(".tnwp"), Qt::CaseInsensitive);
    QString puzzleText;
    if (puzzle && !DecodePuzzleBytes(read.Bytes, &puzzleText)) {
        ShowError(
            QStringLiteral("\"%1\" is not UTF-8 text, as a puzzle file must be.").arg(FileName));
        return;
    }
    const PuzzleParts parts = SplitPuzzleText(puzzleText);
    const TCleanCase clean = puzzle ? CleanCaseText(parts.CaseText) : DecodeCase(read.Bytes);
    Clues->SetClues(parts.ClueLines);
    Memo1->SetText(clean.Text);
    Loading = true;
    NbrvarsEdt->SetValue(Memo1->LinesCount());
    NbrValsEdt->SetValue(clean.M);
    Loading = false;
    if (puzzle && Clues->isHidden())
        ToggleClues(true); // which checks the clues
    else
        CheckClues();
}

void TForm1::FormCloseQuery(bool& CanClose) {
    CanClose = CheckModified();
}

void TForm1::closeEvent(QCloseEvent* e) {
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (CanClose)
        e->accept();
    else
        e->ignore();
}
