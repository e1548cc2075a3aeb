#pragma once
// LigaStringGrid: a grid (QTableView) shows the rows and fields of an in-memory table. Each
// call binds the grid afresh: the objects of the previous binding are freed first, so however
// many calls are made, one data source, one binding scope, one bindings list and one grid
// link are alive. The columns are the table's fields, headed by their display labels, in
// field order; the values are the fields' texts as the table holds them (plain text).
//
//   LigaStringGrid(stgDetalhes, CdsTemp.get());
//
// The grid shows the table as it was at the call: filling the table again means binding
// again. Errors of the binding are swallowed: the grid then stays as the failing step left it.

#include "platform/data/memtable.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class QTableView;

// The data source: which table the binding reads.
class TDataSource {
public:
    TDataSource();
    ~TDataSource();
    data::MemTable* DataSet = nullptr;
    static int Vivos();
};

// The binding scope over a data source.
class TBindScopeDB {
public:
    TBindScopeDB();
    ~TBindScopeDB();
    TDataSource* DataSource = nullptr;
    static int Vivos();
};

// The bindings list: owns its links.
class TBindingsList : public QObject {
    Q_OBJECT
public:
    TBindingsList();
    ~TBindingsList() override;
    static int Vivos();
};

// The link of a scope to a grid: the grid's model.
class TLinkGridToDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TLinkGridToDataSource(TBindingsList* Owner);
    ~TLinkGridToDataSource() override;

    QString Category;
    TBindScopeDB* DataSource = nullptr;
    // Sets the grid and shows the scope's table in it.
    void setGridControl(QTableView* Grid);
    // Reads the table again (rows and fields) into the grid.
    void Atualiza();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static int Vivos();

private:
    QStringList FCabecalhos;
    std::vector<QStringList> FLinhas;
};

extern TDataSource* DataSource1;
extern TBindScopeDB* BindScopeDB1;
extern TBindingsList* BindingsList1;
extern TLinkGridToDataSource* DBLinkStringGrid11;

void LigaStringGrid(QTableView*& est, data::MemTable* Cli);
