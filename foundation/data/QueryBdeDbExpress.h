#pragma once
// The query wrapper most hand-written SQL goes through: statement text, named parameters, navigation,
// fields by name, plus INSERT/UPDATE builders and table/column existence tests.
#include "platform/db/Db.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace QueryBdeDbExpress {

class TQueryBdeDbExpress {
public:
    // Raises "Objeto de conexão não informado" without a connection.
    explicit TQueryBdeDbExpress(Db::TConnection *Conexao);
    ~TQueryBdeDbExpress();

    Db::TSQLText &SQL() { return FDataSet->SQL(); }
    Db::TParams &Params() { return FDataSet->Params(); }
    Db::TParam &ParamByName(QAnyStringView Value) { return FDataSet->ParamByName(Value); }
    Db::TConnection *Conexao() const { return FConexao; }
    Db::TQuery &DataSet() { return *FDataSet; }

    void Open();
    void ExecSql();
    void Close() { FDataSet->Close(); }
    bool IsEmpty() const { return FDataSet->IsEmpty(); }
    bool Eof() const { return FDataSet->Eof(); }
    void First() { FDataSet->First(); }
    void Next() { FDataSet->Next(); }
    void Last() { FDataSet->Last(); }
    qint64 RowsAffected() const { return FDataSet->RowsAffected(); }

    Db::TField FieldByName(QAnyStringView FieldName) const { return FDataSet->FieldByName(FieldName); }
    std::optional<Db::TField> FindField(QAnyStringView FieldName) const { return FDataSet->FindField(FieldName); }

    bool TabelaExiste(const QString &VFTabela);
    bool CampoExiste(const QString &VFTabela, const QString &VFCampo);
    bool CamposExistem(const QString &VFTabela, const QStringList &VFCampos);
    void CriaInsert(const QString &VFNomeTabela, const QStringList &VFCampos,
                    const QString &VFPrefixoParametros = QString());
    void CriaUpdate(const QString &VFNomeTabela, const QStringList &VFCamposUpdate, const QStringList &VFCamposWhere,
                    const QString &VFPrefixoParametros = QString());

private:
    std::unique_ptr<Db::TQuery> FDataSet;
    Db::TConnection *FConexao;
};

} // namespace QueryBdeDbExpress
