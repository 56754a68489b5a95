#pragma once

// A search dialog over a small supplier table in the host's dialect, with
// the errors that reach the exception hook and the message boxes collected.
#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QLayout>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "DesktopKeys.h"
#include "ScratchDatabase.h"
#include "db/Database.h"
#include "db/sqlite/OracleDriver.h"
#include "ui/Application.h"

namespace searchtest {

// Codes 1 to 5 and one supplier without a code; ATIVO 0 marks the inactive.
inline const QString schema = QStringLiteral(
    "CREATE TABLE FORNEC (CODIGO NUMBER(10), NOME VARCHAR2(40), ATIVO NUMBER(1));"
    "INSERT INTO FORNEC VALUES"
    " (3, 'LOJA ABC', 1),"
    " (1, 'ACME ABC', 1),"
    " (2, 'ABC FERRAGENS', 0),"
    " (4, 'D''AVILA E FILHOS', 1),"
    " (5, 'papelaria abc', 0),"
    " (NULL, 'SEM CODIGO', 1);");

// Enlarges `dialog`: the value and the grid take all the new room, and
// every shown column of the grid is as wide as its title and its cells.
inline void expectStretchesAndFits(QDialog& dialog, QWidget* word, QTableView* grid) {
    const QSize growth(200, 100);
    const int wordWidth = word->width();
    const QSize gridSize = grid->size();
    dialog.resize(dialog.size() + growth);
    dialog.layout()->activate();
    EXPECT_EQ(word->width(), wordWidth + growth.width()) << word->objectName().toStdString();
    EXPECT_EQ(grid->size(), gridSize + growth);
    const QHeaderView* titles = grid->horizontalHeader();
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const QAbstractItemView& cells = *grid;
        EXPECT_GE(grid->columnWidth(c), cells.sizeHintForColumn(c)) << c;
        EXPECT_GE(grid->columnWidth(c), titles->sectionSizeHint(c)) << c;
    }
}

struct SearchDialogFixture : ::testing::Test {
    ScratchDatabase scratch{schema};
    db::Database database;
    ui::Application app;
    QStringList hooked;    // messages of the errors that reached the exception hook
    QStringList messages;  // message boxes shown, any kind

    SearchDialogFixture() {
        db::sqlite::registerOracleDriver();
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(scratch.paramsText());
        app.setExceptionHook(
            [this](QObject*, const std::exception& e) { hooked << QString::fromUtf8(e.what()); });
        app.setMessageObserver(
            [this](ui::MessageKind, const QString&, const QString& text) { messages << text; });
    }

    // Runs `user` once `dialog` is up while `call` (its Open) runs; a dialog
    // the user left open is cancelled, so that a failed check never hangs.
    template <class Call>
    auto whileOpen(QDialog& dialog, const std::function<void()>& user, Call&& call) {
        QTimer::singleShot(0, &dialog, [&dialog, user] {
            dialog.activateWindow();
            if (QTest::qWaitForWindowActive(&dialog)) user();
            if (dialog.isVisible()) dialog.reject();
        });
        return call();
    }

    template <class T>
    static T* child(QWidget& dialog, const char* name) {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        if (!found) throw std::logic_error(name);
        return found;
    }
    static QStringList column(const QTableView& grid, int c) {
        const QAbstractItemModel& m = *grid.model();
        QStringList texts;
        for (int r = 0; r < m.rowCount(); ++r)
            texts << m.data(m.index(r, c)).toString();
        return texts;
    }
    static void clickTitle(QTableView& grid, int c) {
        QHeaderView* header = grid.horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(c) + 5, header->height() / 2));
    }
    static void press(QWidget* control, Qt::Key key) {
        control->setFocus();
        desktop::keyClick(control, key);
    }
    static void type(QWidget* control, const QString& text) {
        for (QChar c : text)
            desktop::keyClick(control, c);
    }
    QString hookedText() const { return hooked.join(u'\n'); }
};

}  // namespace searchtest
