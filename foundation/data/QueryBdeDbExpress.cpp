#include "foundation/data/QueryBdeDbExpress.h"

namespace QueryBdeDbExpress {

namespace {
const QChar kCr = QLatin1Char('\r');
}

TQueryBdeDbExpress::TQueryBdeDbExpress(Db::TConnection *Conexao) : FConexao(Conexao)
{
    if (!Conexao)
        throw Rtl::Exception(QStringLiteral("Objeto de conexão não informado"));
    FDataSet = std::make_unique<Db::TQuery>(Conexao);
}

TQueryBdeDbExpress::~TQueryBdeDbExpress() = default;

void TQueryBdeDbExpress::Open()
{
    FDataSet->Close();
    FDataSet->Open();
}

void TQueryBdeDbExpress::ExecSql()
{
    FDataSet->Close();
    FDataSet->ExecSQL();
}

bool TQueryBdeDbExpress::TabelaExiste(const QString &VFTabela)
{
    FDataSet->Close();
    FDataSet->SQL().setText(QStringLiteral("select Count(RDB$RELATIONS.RDB$RELATION_NAME) as Cnt\r"
                                           "from RDB$RELATIONS\r"
                                           "where RDB$RELATIONS.RDB$RELATION_NAME = :PTabela"));
    FDataSet->ParamByName(QStringLiteral("PTabela")).setAsString(VFTabela.toUpper());
    FDataSet->Open();
    const bool existe = FDataSet->FieldByName(QStringLiteral("Cnt")).AsInteger() > 0;
    FDataSet->Close();
    return existe;
}

bool TQueryBdeDbExpress::CampoExiste(const QString &VFTabela, const QString &VFCampo)
{
    FDataSet->Close();
    FDataSet->SQL().setText(QStringLiteral("select Count(*) as Cnt\r"
                                           "from RDB$RELATION_FIELDS\r"
                                           "where RDB$RELATION_NAME = :PTabela\r"
                                           "and   RDB$FIELD_NAME    = :PCampo"));
    FDataSet->ParamByName(QStringLiteral("PTabela")).setAsString(VFTabela.toUpper());
    FDataSet->ParamByName(QStringLiteral("PCampo")).setAsString(VFCampo.toUpper());
    FDataSet->Open();
    const bool existe = FDataSet->FieldByName(QStringLiteral("Cnt")).AsInteger() > 0;
    FDataSet->Close();
    return existe;
}

bool TQueryBdeDbExpress::CamposExistem(const QString &VFTabela, const QStringList &VFCampos)
{
    if (!TabelaExiste(VFTabela))
        return false;
    for (const QString &campo : VFCampos)
        if (!CampoExiste(VFTabela, campo))
            return false;
    return true;
}

void TQueryBdeDbExpress::CriaInsert(const QString &VFNomeTabela, const QStringList &VFCampos,
                                    const QString &VFPrefixoParametros)
{
    FDataSet->Close();
    QString campos, valores;
    for (const QString &c : VFCampos) {
        campos += QStringLiteral("%1, ").arg(c);
        valores += QStringLiteral(":%1%2, ").arg(VFPrefixoParametros, c);
    }
    campos = campos.trimmed();
    campos.chop(1);
    valores = valores.trimmed();
    valores.chop(1);
    FDataSet->SQL().setText(QStringLiteral("insert into %1") + kCr + QStringLiteral("(%2)") + kCr +
                            QStringLiteral("values") + kCr + QStringLiteral("(%3)"));
    FDataSet->SQL().setText(FDataSet->SQL().Text().arg(VFNomeTabela, campos, valores));
}

void TQueryBdeDbExpress::CriaUpdate(const QString &VFNomeTabela, const QStringList &VFCamposUpdate,
                                    const QStringList &VFCamposWhere, const QString &VFPrefixoParametros)
{
    FDataSet->Close();
    QString set;
    for (const QString &c : VFCamposUpdate)
        set += QStringLiteral("    %1 = :%2%1,").arg(c, VFPrefixoParametros) + kCr;
    set = set.trimmed();
    set.chop(1);
    QString where;
    for (const QString &k : VFCamposWhere)
        where += QStringLiteral("and %1 = :%2%1").arg(k, VFPrefixoParametros) + kCr;
    where = where.mid(3);
    FDataSet->SQL().setText(QStringLiteral("update ") + VFNomeTabela + kCr + QStringLiteral("set ") + set + kCr +
                            QStringLiteral("where ") + where);
}

} // namespace QueryBdeDbExpress
