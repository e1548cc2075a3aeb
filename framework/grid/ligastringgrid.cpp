/*
 * Binds a QTableView to an in-memory table. It uses four global objects: a data source pointing at
 * the table, a binding scope over that source, a bindings list, and a grid link that is the view's
 * model. LigaStringGrid rebuilds all four on each call. The link reads the table through scope,
 * then source, then table. Atualiza copies the field labels and every row's texts into the link's
 * own lists, and the model methods answer only from those copies. Each type counts its live
 * instances through a static Vivos().
 */
#include "framework/grid/ligastringgrid.h"

#include <QTableView>

TDataSource* DataSource1 = nullptr;
TBindScopeDB* BindScopeDB1 = nullptr;
TBindingsList* BindingsList1 = nullptr;
TLinkGridToDataSource* DBLinkStringGrid11 = nullptr;

namespace {
// One live-instance counter per type, raised by its constructor and lowered by its destructor.
int vivosFonte = 0, vivosEscopo = 0, vivosLista = 0, vivosLigacao = 0;
} // namespace

TDataSource::TDataSource() { ++vivosFonte; }
TDataSource::~TDataSource() { --vivosFonte; }
int TDataSource::Vivos() { return vivosFonte; }

TBindScopeDB::TBindScopeDB() { ++vivosEscopo; }
TBindScopeDB::~TBindScopeDB() { --vivosEscopo; }
int TBindScopeDB::Vivos() { return vivosEscopo; }

TBindingsList::TBindingsList() { ++vivosLista; }
TBindingsList::~TBindingsList() { --vivosLista; }
int TBindingsList::Vivos() { return vivosLista; }

// Passing Owner as the QObject parent makes the bindings list own the link, so deleting the list
// destroys the link as well.
TLinkGridToDataSource::TLinkGridToDataSource(TBindingsList* Owner) : QAbstractTableModel(Owner) { ++vivosLigacao; }
TLinkGridToDataSource::~TLinkGridToDataSource()
{
    --vivosLigacao;
    // Clears the global pointer when the bindings list frees the link, so DBLinkStringGrid11 never
    // points at a freed link.
    if (DBLinkStringGrid11 == this)
        DBLinkStringGrid11 = nullptr;
}
int TLinkGridToDataSource::Vivos() { return vivosLigacao; }

void TLinkGridToDataSource::setGridControl(QTableView* Grid)
{
    if (Grid)
        Grid->setModel(this);
}

void TLinkGridToDataSource::Atualiza()
{
    // The reset brackets the rebuild, so the view asks for row and column counts again. The
    // table's cursor is left at its end.
    beginResetModel();
    FCabecalhos.clear();
    FLinhas.clear();
    // If the scope, its source or the table is missing, or the table is inactive, the model ends
    // up with no columns and no rows.
    data::MemTable* t = DataSource && DataSource->DataSource ? DataSource->DataSource->DataSet : nullptr;
    if (t && t->active()) {
        for (int i = 0; i < t->fieldCount(); ++i)
            FCabecalhos << t->fieldDef(i).displayLabel;
        for (t->first(); !t->eof(); t->next()) {
            QStringList linha;
            for (int i = 0; i < t->fieldCount(); ++i)
                linha << t->field(i).asString();
            FLinhas.push_back(linha);
        }
    }
    endResetModel();
}

int TLinkGridToDataSource::rowCount(const QModelIndex& parent) const
{
    // The model is flat: only the invisible root has rows. A table of two rows and three fields
    // gives 2 here and 3 in columnCount.
    return parent.isValid() ? 0 : int(FLinhas.size());
}

int TLinkGridToDataSource::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FCabecalhos.size());
}

QVariant TLinkGridToDataSource::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= FLinhas.size())
        return {};
    // A row with fewer texts than columns gives an empty string for the missing column.
    return FLinhas[size_t(index.row())].value(index.column());
}

QVariant TLinkGridToDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    // Only column headings are given: vertical headers get nothing.
    return FCabecalhos.value(section);
}

void LigaStringGrid(QTableView*& est, data::MemTable* Cli)
{
    try {
        if (DataSource1) {
            TDataSource* velho = DataSource1;
            DataSource1 = nullptr;
            delete velho;
        }
        DataSource1 = new TDataSource;

        if (BindScopeDB1) {
            TBindScopeDB* velho = BindScopeDB1;
            BindScopeDB1 = nullptr;
            delete velho;
        }
        BindScopeDB1 = new TBindScopeDB;
        BindScopeDB1->DataSource = DataSource1;

        if (BindingsList1) {
            // Frees the previous grid link, which it owns.
            TBindingsList* velho = BindingsList1;
            BindingsList1 = nullptr;
            delete velho;
        }
        BindingsList1 = new TBindingsList;

        // The link is created after the new bindings list, which owns it from the start.
        DBLinkStringGrid11 = new TLinkGridToDataSource(BindingsList1);
        DBLinkStringGrid11->Category = QStringLiteral("DB Links");
        DBLinkStringGrid11->DataSource = BindScopeDB1;
        DBLinkStringGrid11->setGridControl(est);

        // The table is attached only after the view holds the model, and Atualiza then fills the
        // model from it.
        DataSource1->DataSet = Cli;
        DBLinkStringGrid11->Atualiza();
    } catch (...) {
        // The binding reports nothing: the grid stays as the failing step left it.
    }
}
