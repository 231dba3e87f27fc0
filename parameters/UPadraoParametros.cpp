#include "parameters/UPadraoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "platform/rtl/Exception.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Win1252.h"
#include <QStringList>
#include <algorithm>

using Rtl::TPropKind;

namespace UPadraoParametros {

namespace {

bool CampoTexto(Db::TFieldType t)
{
    return t == Db::TFieldType::ftString || t == Db::TFieldType::ftMemo;
}

[[noreturn]] void TipoNaoSuportado(const Rtl::TPropInfo &p)
{
    throw Rtl::EPropertyError(QStringLiteral("Tipo da propriedade %1 não suportado.").arg(p.PropName()));
}

void LeCampo(const Db::TField &f, const Rtl::TPropInfo &p, Rtl::TPersistent &r)
{
    switch (p.Kind) {
    case TPropKind::pkString: {
        const QString v = f.AsString();
        p.Write(r, &v);
        break;
    }
    case TPropKind::pkInteger:
    case TPropKind::pkEnumeration: {
        const int v = f.AsInteger();
        p.Write(r, &v);
        break;
    }
    case TPropKind::pkInt64: {
        const qint64 v = f.AsLargeInt();
        p.Write(r, &v);
        break;
    }
    case TPropKind::pkDouble: {
        const double v = f.AsFloat();
        p.Write(r, &v);
        break;
    }
    case TPropKind::pkCurrency: {
        const Rtl::Currency v = f.AsCurrency();
        p.Write(r, &v);
        break;
    }
    case TPropKind::pkDateTime: {
        const Rtl::TDateTime v = f.AsDateTime();
        p.Write(r, &v);
        break;
    }
    case TPropKind::pkBoolean: {
        // Flags over text columns hold "1"/"0"; any other text is off rather than a failed read.
        const bool v = CampoTexto(f.DataType()) ? f.AsString().trimmed() == QLatin1String("1")
                                                : !f.IsNull() && f.AsLargeInt() == 1;
        p.Write(r, &v);
        break;
    }
    default: TipoNaoSuportado(p);
    }
}

void PreencheParametro(Db::TParam &par, const TColuna &c, const Rtl::TPersistent &r)
{
    const Rtl::TPropInfo &p = *c.Prop;
    switch (p.Kind) {
    case TPropKind::pkString: {
        QString v;
        p.Read(r, &v);
        if (c.Blob)
            par.setAsBlob(Rtl::ToWin1252OrThrow(v));
        else
            par.setAsString(v);
        break;
    }
    case TPropKind::pkInteger:
    case TPropKind::pkEnumeration: {
        int v = 0;
        p.Read(r, &v);
        par.setAsInteger(v);
        break;
    }
    case TPropKind::pkInt64: {
        qint64 v = 0;
        p.Read(r, &v);
        par.setAsLargeInt(v);
        break;
    }
    case TPropKind::pkDouble: {
        double v = 0;
        p.Read(r, &v);
        par.setAsFloat(v);
        break;
    }
    case TPropKind::pkCurrency: {
        Rtl::Currency v;
        p.Read(r, &v);
        par.setAsCurrency(v);
        break;
    }
    case TPropKind::pkDateTime: {
        Rtl::TDateTime v;
        p.Read(r, &v);
        if (c.Data)
            par.setAsDate(v);
        else
            par.setAsDateTime(v);
        break;
    }
    case TPropKind::pkBoolean: {
        bool v = false;
        p.Read(r, &v);
        par.setAsInteger(v ? 1 : 0);
        break;
    }
    default: TipoNaoSuportado(p);
    }
}

QString Junta(const std::vector<TColuna> &cols, QString (*item)(const TColuna &))
{
    QString s;
    for (const TColuna &c : cols) {
        if (c.SomenteLeitura)
            continue;
        if (!s.isEmpty())
            s += QLatin1String(", ");
        s += item(c);
    }
    return s;
}

} // namespace

TMapaColunas::TMapaColunas(const Rtl::TClassInfo &pClasse) : FClasse(pClasse)
{
    FColunas.reserve(pClasse.Properties().size());
    for (const Rtl::TPropInfo *p : pClasse.Properties()) {
        TColuna c;
        c.Prop = p;
        c.Campo = p->PropName().toUpper();
        c.Parametro = c.Campo;
        FColunas.push_back(std::move(c));
    }
}

TColuna &TMapaColunas::Coluna(const char *pPropriedade)
{
    const QLatin1StringView nome(pPropriedade);
    for (TColuna &c : FColunas)
        if (c.Prop->NameView() == nome)
            return c;
    throw Rtl::EPropertyError(
        QStringLiteral("%1 não publica a propriedade %2.").arg(FClasse.ClassName(), QString(nome)));
}

TMapaColunas &TMapaColunas::Campo(const char *pPropriedade, const QString &pCampo)
{
    TColuna &c = Coluna(pPropriedade);
    if (c.Parametro == c.Campo)
        c.Parametro = pCampo;
    c.Campo = pCampo;
    return *this;
}

TMapaColunas &TMapaColunas::Parametro(const char *pPropriedade, const QString &pParametro)
{
    Coluna(pPropriedade).Parametro = pParametro;
    return *this;
}

TMapaColunas &TMapaColunas::Opcionais(std::initializer_list<const char *> pPropriedades)
{
    for (const char *p : pPropriedades)
        Coluna(p).Opcional = true;
    return *this;
}

TMapaColunas &TMapaColunas::Blob(const char *pPropriedade)
{
    Coluna(pPropriedade).Blob = true;
    return *this;
}

TMapaColunas &TMapaColunas::Datas(std::initializer_list<const char *> pPropriedades)
{
    for (const char *p : pPropriedades)
        Coluna(p).Data = true;
    return *this;
}

TMapaColunas &TMapaColunas::Segredos(std::initializer_list<const char *> pPropriedades)
{
    for (const char *p : pPropriedades)
        Coluna(p).Segredo = true;
    return *this;
}

TMapaColunas &TMapaColunas::Chaves(std::initializer_list<const char *> pPropriedades)
{
    for (const char *p : pPropriedades)
        Coluna(p).Chave = true;
    return *this;
}

QString TMapaColunas::SemSegredos(const QString &pTexto, const Rtl::TPersistent &pRegistro) const
{
    QString s = pTexto;
    for (const TColuna &c : FColunas) {
        if (!c.Segredo || c.Prop->Kind != TPropKind::pkString)
            continue;
        QString v;
        c.Prop->Read(pRegistro, &v);
        // The database may quote the value trimmed of the blanks a CHAR column pads.
        for (const QString &forma : {v, v.trimmed()})
            if (!forma.isEmpty())
                s.replace(forma, QStringLiteral("****"));
    }
    return s;
}

TMapaColunas &TMapaColunas::SomenteLeitura(std::initializer_list<const char *> pPropriedades)
{
    for (const char *p : pPropriedades)
        Coluna(p).SomenteLeitura = true;
    return *this;
}

QString TMapaColunas::ListaCampos() const
{
    return Junta(FColunas, [](const TColuna &c) -> QString { return c.Campo; });
}

QString TMapaColunas::ListaParametros() const
{
    return Junta(FColunas, [](const TColuna &c) -> QString { return QStringLiteral(":") + c.Parametro; });
}

QString TMapaColunas::ListaAtribuicoes() const
{
    return Junta(FColunas, [](const TColuna &c) -> QString { return c.Campo + QStringLiteral(" = :") + c.Parametro; });
}

QString TMapaColunas::ListaAtribuicoesSemChaves() const
{
    std::vector<TColuna> semChaves;
    for (const TColuna &c : FColunas)
        if (!c.Chave)
            semChaves.push_back(c);
    return Junta(semChaves, [](const TColuna &c) -> QString { return c.Campo + QStringLiteral(" = :") + c.Parametro; });
}

QString TMapaColunas::CondicaoChaves() const
{
    QString s;
    for (const TColuna &c : FColunas) {
        if (!c.Chave)
            continue;
        if (!s.isEmpty())
            s += QLatin1String(" AND ");
        s += c.Campo + QStringLiteral(" = :") + c.Parametro;
    }
    return s;
}

void TMapaColunas::Le(const Db::TQuery &pQry, Rtl::TPersistent &pRegistro) const
{
    for (const TColuna &c : FColunas) {
        if (c.Opcional) {
            if (const auto f = pQry.FindField(c.Parametro))
                LeCampo(*f, *c.Prop, pRegistro);
        } else {
            LeCampo(pQry.FieldByName(c.Parametro), *c.Prop, pRegistro);
        }
    }
}

void TMapaColunas::Preenche(Db::TQuery &pQry, const Rtl::TPersistent &pRegistro) const
{
    for (const TColuna &c : FColunas)
        if (!c.SomenteLeitura)
            PreencheParametro(pQry.ParamByName(c.Parametro), c, pRegistro);
}

QString LinhaCondicao(const QString &pCondicao)
{
    if (pCondicao.trimmed().isEmpty())
        return QString();
    if (pCondicao.contains(QLatin1String("WHERE"), Qt::CaseInsensitive))
        return QStringLiteral("\r") + pCondicao;
    return QStringLiteral("\r WHERE ") + pCondicao;
}

bool TMapaColunas::Grava(Db::TQuery &pQry, const QString &pAcao, const QString &pClasse,
                         const Rtl::TPersistent *pRegistro) const
{
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    if (pRegistro)
        Preenche(pQry, *pRegistro);
    try {
        pQry.Close();
        pQry.ExecSQL();
    } catch (const std::exception &e) {
        if (!pRegistro)
            FalhaGravacao(pAcao, pClasse, e);
        // The database may quote a rejected value (a domain's check does): the secrets are masked.
        FalhaGravacao(pAcao, pClasse, e, *this, *pRegistro);
    }
    return pQry.RowsAffected() > 0;
}

void TMapaColunas::PreencheExistentes(Db::TQuery &pQry, const Rtl::TPersistent &pRegistro) const
{
    for (const TColuna &c : FColunas)
        if (Db::TParam *par = pQry.Params().FindParam(c.Parametro))
            PreencheParametro(*par, c, pRegistro);
}

void FalhaGravacao(const QString &pAcao, const QString &pClasse, const std::exception &e)
{
    UFalhaDao::Falha(pAcao, pClasse, e);
}

void FalhaGravacao(const QString &pAcao, const QString &pClasse, const std::exception &e, const TMapaColunas &pMapa,
                   const Rtl::TPersistent &pRegistro)
{
    throw Rtl::Exception(UFalhaDao::MensagemFalha(pAcao + QStringLiteral(" os dados"), pClasse,
                                                  pMapa.SemSegredos(Rtl::ExceptionMessage(e), pRegistro)));
}

QString ComCondicao(const QString &pSelect, const QString &pCondicao)
{
    if (pCondicao.trimmed().isEmpty())
        return pSelect;
    if (pCondicao.toUpper().contains(QLatin1String("WHERE")))
        return pSelect + QLatin1Char('\n') + pCondicao;
    return pSelect + QStringLiteral("\nWHERE ") + pCondicao;
}

bool LeLinhas(Db::TConnection *pConexao, const QString &pSql, const TLigaParametros &pLiga,
              const std::function<void(const Db::TQuery &)> &pLinha)
{
    QueryBdeDbExpress::TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(pSql);
    if (pLiga)
        pLiga(q.DataSet());
    q.Open();
    if (q.IsEmpty())
        return false;
    for (; !q.Eof(); q.Next())
        pLinha(q.DataSet());
    return true;
}

bool Executa(Db::TConnection *pConexao, const QString &pSql, const QString &pAcao, const QString &pClasse,
             const TMapaColunas *pMapa, const Rtl::TPersistent *pRegistro, const TLigaParametros &pLiga,
             bool pSoExistentes)
{
    QueryBdeDbExpress::TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(pSql);
    if (pMapa && pRegistro) {
        if (pSoExistentes)
            pMapa->PreencheExistentes(q.DataSet(), *pRegistro);
        else
            pMapa->Preenche(q.DataSet(), *pRegistro);
    }
    if (pLiga)
        pLiga(q.DataSet());
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        if (pMapa && pRegistro)
            FalhaGravacao(pAcao, pClasse, e, *pMapa, *pRegistro);
        FalhaGravacao(pAcao, pClasse, e);
    }
    return q.RowsAffected() > 0;
}

} // namespace UPadraoParametros
