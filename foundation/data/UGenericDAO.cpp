#include "foundation/data/UGenericDAO.h"
#include "foundation/helpers/UClassFuncoes.Propriedades.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Win1252.h"

#include <algorithm>
#include <limits>

using Rtl::TClassInfo;
using Rtl::TPersistent;
using Rtl::TPropInfo;
using Rtl::TPropKind;

namespace UGenericDAO {

namespace {

const QChar kCR = QLatin1Char('\r');
const QLatin1StringView kRecuo("       "); // seven blanks before each column
// Prepared statements kept per object: the insert family, the update and a few reads.
constexpr size_t kComandosGuardados = 8;

const char *const kInserir = "Não foi possível inserir o registro da tabela ";
const char *const kAtualizar = "Não foi possível atualizar o registro na tabela ";
const char *const kExcluir = "Não foi possível excluir o registro da tabela ";
const char *const kRetornar = "Não foi possível retornar o registro da tabela ";
const char *const kRetornarLista = "Não foi possível retornar os registros da tabela ";

bool campoInteiro(Db::TFieldType t)
{
    return t == Db::TFieldType::ftSmallint || t == Db::TFieldType::ftInteger || t == Db::TFieldType::ftLargeint;
}

bool campoNumerico(Db::TFieldType t)
{
    return campoInteiro(t) || t == Db::TFieldType::ftFloat || t == Db::TFieldType::ftFMTBcd ||
        t == Db::TFieldType::ftCurrency;
}

bool campoData(Db::TFieldType t)
{
    return t == Db::TFieldType::ftDate || t == Db::TFieldType::ftTime || t == Db::TFieldType::ftDateTime;
}

// Closes the query however the operation ends, so no result outlives the call.
struct TFecha {
    Db::TQuery &Qry;
    ~TFecha() { Qry.Close(); }
};

} // namespace

// A prepared statement kept by the object, with its parameters bound to the record's properties once.
struct TGenericDAO::TStatement {
    QString Texto;
    std::unique_ptr<Db::TQuery> Qry;
    const TClassInfo *Classe = nullptr;          // class the parameter map was made for
    std::vector<const TPropInfo *> Propriedades; // per parameter, null when no property has its name
    std::vector<char> Blob;                      // per parameter, written as a blob
};

// The columns of the result being read, bound to the record class's properties once per result.
struct TGenericDAO::TMapping {
    const Db::TQuery *Qry = nullptr;
    std::vector<const TPropInfo *> Propriedades; // per column, null when no writable property has its name

    TMapping(const Db::TQuery &pQry, const TClassInfo &pClasse) : Qry(&pQry)
    {
        const int n = pQry.FieldCount();
        Propriedades.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const TPropInfo *p = pClasse.FindProperty(pQry.Fields(i).FieldName());
            Propriedades[static_cast<size_t>(i)] = p && p->Writable() ? p : nullptr;
        }
    }
};

TGenericDAO::TGenericDAO(Db::TConnection *pConexao, const QString &pEntidade, const TClassInfo &pClasse)
    : vClass(&pClasse), vEntidade(pEntidade.toUpper()), vConexao(pConexao)
{
}

TGenericDAO::~TGenericDAO() = default;

void TGenericDAO::VerificaEntidade() const
{
    if (vEntidade.isEmpty())
        throw Rtl::Exception(QStringLiteral("Entidade não definida."));
}

void TGenericDAO::Falha(const char *pPrefixo, const std::exception &e) const
{
    throw Rtl::Exception(QString::fromUtf8(pPrefixo) + vEntidade + QStringLiteral(". ") + Rtl::ExceptionMessage(e));
}

// ---------------------------------------------------------------- statement texts

const std::vector<const TPropInfo *> &TGenericDAO::Colunas()
{
    if (!FColunasLidas) {
        FColunas = UClassFuncoes::TFuncoesPropriedades::PropriedadesOrdenadas(*vClass);
        FColunasLidas = true;
    }
    return FColunas;
}

QString TGenericDAO::MontaCamposParametros()
{
    if (vCamposParametros.isEmpty()) {
        const auto &colunas = Colunas();
        QString campos = QStringLiteral("(");
        QString valores = QString(kCR) + QStringLiteral("VALUES(");
        for (size_t i = 0; i < colunas.size(); ++i) {
            const QLatin1StringView nome = colunas[i]->NameView();
            const bool ultimo = i + 1 == colunas.size();
            campos += kCR + kRecuo + nome + (ultimo ? QString() : QStringLiteral(","));
            valores += kCR + kRecuo + QLatin1Char(':') + nome + (ultimo ? QString() : QStringLiteral(","));
        }
        vCamposParametros = campos + kCR + QLatin1Char(')') + valores + kCR + QLatin1Char(')');
    }
    return vCamposParametros;
}

QString TGenericDAO::MontaSQLInsert()
{
    if (vSQLInsert.isEmpty())
        vSQLInsert = QStringLiteral("INSERT INTO ") + vEntidade + MontaCamposParametros();
    return vSQLInsert;
}

QString TGenericDAO::MontaSQLUpdateOrInsert(const QString &pMatching)
{
    return QStringLiteral("UPDATE OR INSERT INTO ") + vEntidade + MontaCamposParametros() + kCR +
        QStringLiteral("MATCHING(") + pMatching + QLatin1Char(')');
}

QString TGenericDAO::MontaSQLUpdate()
{
    if (vSQLUpdate.isEmpty()) {
        const auto &colunas = Colunas();
        QString texto = QStringLiteral("UPDATE ") + vEntidade + QStringLiteral(" SET");
        for (size_t i = 0; i < colunas.size(); ++i) {
            const QLatin1StringView nome = colunas[i]->NameView();
            texto += kCR + kRecuo + nome + QStringLiteral(" = :") + nome;
            if (i + 1 < colunas.size())
                texto += QLatin1Char(',');
        }
        vSQLUpdate = texto;
    }
    return vSQLUpdate;
}

QString TGenericDAO::LinhaCondicao(const QString &pCondicao)
{
    if (pCondicao.isEmpty())
        return QString();
    if (pCondicao.contains(QLatin1String("WHERE"), Qt::CaseInsensitive))
        return kCR + pCondicao;
    return kCR + QStringLiteral(" WHERE ") + pCondicao;
}

namespace {
// A column name placed in statement text: an identifier, or TABLE.COLUMN.
QString colunaValida(const QString &pCampo)
{
    const QString campo = pCampo.trimmed();
    const QStringList partes = campo.split(QLatin1Char('.'));
    bool valida = partes.size() <= 2;
    for (const QString &parte : partes)
        valida = valida && Db::IsIdentifier(parte);
    if (!valida)
        throw Rtl::Exception(QStringLiteral("Nome de coluna inválido: \"%1\".").arg(pCampo));
    return campo;
}
} // namespace

QString TGenericDAO::CondicaoIgual(const QString &pCampo, const QString &pValor)
{
    return colunaValida(pCampo) + QStringLiteral(" = ") + Db::QuoteLiteral(pValor);
}

QString TGenericDAO::CondicaoIgual(const QString &pCampo, qint64 pValor)
{
    return colunaValida(pCampo) + QStringLiteral(" = ") + QString::number(pValor);
}

TGenericDAO::TStatement &TGenericDAO::Comando(const QString &pTexto)
{
    for (size_t i = 0; i < FComandos.size(); ++i) {
        if (FComandos[i]->Texto == pTexto) {
            if (i > 0)
                std::rotate(FComandos.begin(), FComandos.begin() + static_cast<std::ptrdiff_t>(i),
                            FComandos.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return *FComandos.front();
        }
    }
    auto novo = std::make_unique<TStatement>();
    novo->Texto = pTexto;
    novo->Qry = std::make_unique<Db::TQuery>(vConexao);
    novo->Qry->SQL().setText(pTexto);
    if (FComandos.size() >= kComandosGuardados)
        FComandos.pop_back();
    FComandos.insert(FComandos.begin(), std::move(novo));
    return *FComandos.front();
}

// ---------------------------------------------------------------- parameters

bool TGenericDAO::ParametroBlob(const QString &pNome) const
{
    return (vEntidade == QLatin1String("PEDIDOC") &&
            pNome.compare(QLatin1String("OBSERVACAO"), Qt::CaseInsensitive) == 0) ||
        (vEntidade == QLatin1String("CONFIGCARTEIRADIGITAL") &&
         pNome.compare(QLatin1String("IMAGEMQRCODEPIX"), Qt::CaseInsensitive) == 0);
}

void TGenericDAO::PreencheParametro(Db::TQuery &pQry, int pIndice, const TPropInfo *pProp, const TPersistent &pObjeto,
                                    bool pBlob)
{
    Db::TParam &par = pQry.Params()[pIndice];
    if (!pProp) {
        par.Clear(); // a parameter of the condition that names no property
        return;
    }
    if (pBlob) {
        QString texto;
        if (pProp->Kind == TPropKind::pkString)
            pProp->Read(pObjeto, &texto);
        else if (!Rtl::ConvertVariant(Rtl::GetPropValue(pObjeto, *pProp), TPropKind::pkString, nullptr, &texto))
            texto.clear();
        par.setAsBlob(Rtl::ToWin1252OrThrow(texto));
        return;
    }
    switch (pProp->Kind) {
    case TPropKind::pkString: {
        QString v;
        pProp->Read(pObjeto, &v);
        par.setAsString(v); // an empty text stays an empty text, not NULL
        break;
    }
    case TPropKind::pkInteger:
    case TPropKind::pkEnumeration: {
        int v = 0;
        pProp->Read(pObjeto, &v);
        par.setAsInteger(v);
        break;
    }
    case TPropKind::pkInt64: {
        qint64 v = 0;
        pProp->Read(pObjeto, &v);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw Rtl::ERangeError(
                QStringLiteral("Erro de intervalo: o valor %1 da propriedade %2 não cabe em um inteiro de 32 bits.")
                    .arg(v)
                    .arg(pProp->PropName()));
        par.setAsInteger(static_cast<int>(v));
        break;
    }
    case TPropKind::pkDouble: {
        double v = 0;
        pProp->Read(pObjeto, &v);
        par.setAsFloat(v);
        break;
    }
    case TPropKind::pkCurrency: {
        Rtl::Currency v;
        pProp->Read(pObjeto, &v);
        par.setAsCurrency(v);
        break;
    }
    case TPropKind::pkDateTime: {
        Rtl::TDateTime v;
        pProp->Read(pObjeto, &v);
        if (v.Value() == 0) {
            par.Clear(); // an empty date is NULL in the table
            par.setDataType(Db::TFieldType::ftDateTime);
        } else {
            par.setAsDateTime(v);
        }
        break;
    }
    case TPropKind::pkBoolean: {
        bool v = false;
        pProp->Read(pObjeto, &v);
        par.setAsInteger(v ? 1 : 0);
        break;
    }
    case TPropKind::pkSet: {
        quint64 v = 0;
        pProp->Read(pObjeto, &v);
        par.setAsString(Rtl::SetToString(pProp->Enum ? pProp->Enum() : Rtl::Detail::UnnamedEnum(), v));
        break;
    }
    case TPropKind::pkClass:
        par.Clear(); // an object has no column value
        break;
    }
}

bool TGenericDAO::PreencheParametros(Db::TQuery &pQry, const TPersistent &pObjeto)
{
    const TClassInfo &classe = Rtl::ClassOf(pObjeto);
    Db::TParams &params = pQry.Params();
    const int n = params.Count();

    TStatement *guardado = nullptr;
    for (const auto &c : FComandos)
        if (c->Qry.get() == &pQry) {
            guardado = c.get();
            break;
        }
    if (guardado && guardado->Classe == &classe && guardado->Propriedades.size() == static_cast<size_t>(n)) {
        for (int i = 0; i < n; ++i)
            PreencheParametro(pQry, i, guardado->Propriedades[static_cast<size_t>(i)], pObjeto,
                              guardado->Blob[static_cast<size_t>(i)] != 0);
        return true;
    }

    std::vector<const TPropInfo *> propriedades(static_cast<size_t>(n));
    std::vector<char> blob(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        propriedades[static_cast<size_t>(i)] = classe.FindProperty(params[i].Name());
        blob[static_cast<size_t>(i)] = ParametroBlob(params[i].Name()) ? 1 : 0;
    }
    for (int i = 0; i < n; ++i)
        PreencheParametro(pQry, i, propriedades[static_cast<size_t>(i)], pObjeto, blob[static_cast<size_t>(i)] != 0);
    if (guardado) {
        guardado->Classe = &classe;
        guardado->Propriedades = std::move(propriedades);
        guardado->Blob = std::move(blob);
    }
    return true;
}

// ---------------------------------------------------------------- rows into records

void TGenericDAO::PreencheCampo(const Db::TQuery &pDataSet, int pColuna, const TPropInfo &pProp, TPersistent &pObjeto)
{
    const Db::TField campo = pDataSet.Fields(pColuna);
    const Db::TFieldType tipo = campo.DataType();
    try {
        switch (pProp.Kind) {
        case TPropKind::pkString: {
            const QString v = campo.AsString();
            pProp.Write(pObjeto, &v);
            return;
        }
        case TPropKind::pkInteger:
        case TPropKind::pkInt64:
        case TPropKind::pkEnumeration:
            if (campoInteiro(tipo)) {
                const qint64 v = campo.AsLargeInt();
                if (pProp.Kind == TPropKind::pkInt64) {
                    pProp.Write(pObjeto, &v);
                } else {
                    const int limite = pProp.Kind == TPropKind::pkEnumeration && pProp.Enum && pProp.Enum().Count > 0
                        ? pProp.Enum().Count - 1
                        : std::numeric_limits<int>::max();
                    const int minimo = pProp.Kind == TPropKind::pkEnumeration ? 0 : std::numeric_limits<int>::min();
                    if (v < minimo || v > limite)
                        return; // does not fit: the property stays blank
                    const int i = static_cast<int>(v);
                    pProp.Write(pObjeto, &i);
                }
                return;
            }
            break;
        case TPropKind::pkDouble:
            if (campoNumerico(tipo)) {
                const double v = campo.AsFloat();
                pProp.Write(pObjeto, &v);
                return;
            }
            break;
        case TPropKind::pkCurrency:
            if (campoNumerico(tipo)) {
                const Rtl::Currency v = campo.AsCurrency();
                pProp.Write(pObjeto, &v);
                return;
            }
            break;
        case TPropKind::pkDateTime:
            if (campoData(tipo)) {
                const Rtl::TDateTime v = campo.AsDateTime();
                pProp.Write(pObjeto, &v);
                return;
            }
            break;
        case TPropKind::pkBoolean:
            if (tipo == Db::TFieldType::ftBoolean || campoInteiro(tipo)) {
                const bool v = tipo == Db::TFieldType::ftBoolean ? campo.AsBoolean() : campo.AsLargeInt() != 0;
                pProp.Write(pObjeto, &v);
                return;
            }
            break;
        default: break;
        }
        Rtl::TrySetPropValue(pObjeto, pProp, campo.AsVariant());
    } catch (...) {
        // A value the property cannot take leaves it blank; the other columns are still read.
    }
}

std::shared_ptr<TPersistent> TGenericDAO::PreencheObjeto(const Db::TQuery &pDataSet)
{
    std::shared_ptr<TPersistent> registro = vClass->Create();
    std::unique_ptr<TMapping> avulso;
    const TMapping *mapa = FLeitura.get();
    if (!mapa || mapa->Qry != &pDataSet) {
        avulso = std::make_unique<TMapping>(pDataSet, *vClass);
        mapa = avulso.get();
    }
    const size_t n = mapa->Propriedades.size();
    for (size_t i = 0; i < n; ++i) {
        const TPropInfo *p = mapa->Propriedades[i];
        if (!p)
            continue;
        const int coluna = static_cast<int>(i);
        if (pDataSet.Fields(coluna).IsNull())
            continue;
        PreencheCampo(pDataSet, coluna, *p, *registro);
    }
    return registro;
}

// ---------------------------------------------------------------- writing

void TGenericDAO::LeRetorno(const Db::TQuery &pQry, TPersistent &pObjeto)
{
    if (pQry.IsEmpty())
        return;
    const TClassInfo &classe = Rtl::ClassOf(pObjeto);
    for (int i = 0; i < pQry.FieldCount(); ++i) {
        const Db::TField campo = pQry.Fields(i);
        const TPropInfo *p = classe.FindProperty(campo.FieldName());
        if (!p || !p->Writable())
            continue;
        if (campo.IsNull())
            Rtl::TrySetPropValue(pObjeto, *p, QVariant());
        else
            PreencheCampo(pQry, i, *p, pObjeto);
    }
}

qint64 TGenericDAO::Grava(TStatement &pComando, TPersistent *pObjeto, const TPersistent &pOrigem, bool pRetorna)
{
    Db::TQuery &qry = *pComando.Qry;
    TFecha fecha{qry};
    qry.Prepare();
    PreencheParametros(qry, pOrigem);
    if (pRetorna) {
        qry.Open();
        // RETURNING gives the changed row back: none came back, none changed.
        if (qry.IsEmpty())
            return 0;
        LeRetorno(qry, *pObjeto);
        return 1;
    }
    qry.ExecSQL();
    return qry.RowsAffected();
}

bool TGenericDAO::Insere(TPersistent &pObjeto, const QString &pReturn)
{
    VerificaEntidade();
    try {
        QString texto = MontaSQLInsert();
        if (!pReturn.isEmpty())
            texto += kCR + QStringLiteral("RETURNING ") + pReturn;
        return Grava(Comando(texto), &pObjeto, pObjeto, !pReturn.isEmpty()) > 0;
    } catch (const std::exception &e) {
        Falha(kInserir, e);
    }
}

bool TGenericDAO::InsereLista(const Rtl::TList &pLista, const QString &pRetorno)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (int i = 0; i < pLista.Count(); ++i) {
        const std::shared_ptr<TPersistent> item = pLista.ItemObject(i);
        if (!item) {
            VerificaEntidade();
            Falha(kInserir, Rtl::Exception(QStringLiteral("A lista tem um item vazio na posição %1.").arg(i)));
        }
        Insere(*item, pRetorno);
    }
    transacao.Commit();
    return true;
}

bool TGenericDAO::AtualizaOuInsere(TPersistent &pObjeto, const QString &pMatching, const QString &pReturn)
{
    VerificaEntidade();
    try {
        QString texto = MontaSQLUpdateOrInsert(pMatching);
        if (!pReturn.isEmpty())
            texto += kCR + QStringLiteral("RETURNING ") + pReturn;
        return Grava(Comando(texto), &pObjeto, pObjeto, !pReturn.isEmpty()) > 0;
    } catch (const std::exception &e) {
        Falha(kInserir, e);
    }
}

bool TGenericDAO::Atualiza(const TPersistent &pObjeto, const QString &pCondicao)
{
    VerificaEntidade();
    try {
        return Grava(Comando(MontaSQLUpdate() + LinhaCondicao(pCondicao)), nullptr, pObjeto, false) > 0;
    } catch (const std::exception &e) {
        Falha(kAtualizar, e);
    }
}

bool TGenericDAO::Deleta(const QString &pCondicao)
{
    VerificaEntidade();
    try {
        Db::TQuery &qry = *Comando(QStringLiteral("DELETE FROM ") + vEntidade + LinhaCondicao(pCondicao)).Qry;
        TFecha fecha{qry};
        qry.ExecSQL();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(kExcluir, e);
    }
}

// ---------------------------------------------------------------- reading

std::shared_ptr<TPersistent> TGenericDAO::Retorna(const QString &pCondicao)
{
    VerificaEntidade();
    try {
        Db::TQuery &qry = *Comando(QStringLiteral("SELECT *") + kRecuo + kCR + QStringLiteral("  FROM ") + vEntidade +
                                   LinhaCondicao(pCondicao))
                               .Qry;
        TFecha fecha{qry};
        qry.Open();
        if (qry.IsEmpty())
            return nullptr;
        return PreencheObjeto(qry);
    } catch (const std::exception &e) {
        Falha(kRetornar, e);
    }
}

bool TGenericDAO::PreencheLista(Rtl::TList &pLista, int pLimite, const QString &pCondicao)
{
    VerificaEntidade();
    try {
        QString texto;
        if (pLimite < 0)
            texto = QStringLiteral("SELECT *") + kRecuo;
        else
            texto = QStringLiteral("SELECT ") + (pLimite > 0 ? QStringLiteral(" FIRST %1 ").arg(pLimite) : QString()) +
                QStringLiteral(" * ");
        texto += kCR + QStringLiteral("  FROM ") + vEntidade + LinhaCondicao(pCondicao);
        Db::TQuery &qry = *Comando(texto).Qry;
        TFecha fecha{qry};
        qry.Open();
        if (qry.IsEmpty())
            return false;
        // The columns are bound to properties once for the whole result.
        std::unique_ptr<TMapping> anterior = std::move(FLeitura);
        FLeitura = std::make_unique<TMapping>(qry, *vClass);
        struct TRestaura {
            std::unique_ptr<TMapping> &Atual;
            std::unique_ptr<TMapping> &Anterior;
            ~TRestaura() { Atual = std::move(Anterior); }
        } restaura{FLeitura, anterior};
        for (; !qry.Eof(); qry.Next())
            pLista.AddObject(PreencheObjeto(qry));
        return true;
    } catch (const std::exception &e) {
        Falha(kRetornarLista, e);
    }
}

std::unique_ptr<Rtl::TObjectList<TPersistent>> TGenericDAO::RetornaLista(const QString &pCondicao)
{
    auto lista = std::make_unique<Rtl::TObjectList<TPersistent>>();
    if (!PreencheLista(*lista, -1, pCondicao))
        return nullptr;
    return lista;
}

std::unique_ptr<Rtl::TObjectList<TPersistent>> TGenericDAO::RetornaLista(int pLimite, const QString &pCondicao)
{
    auto lista = std::make_unique<Rtl::TObjectList<TPersistent>>();
    // No limit here still reads "SELECT  * "; only the plain list leaves the limit clause out.
    if (!PreencheLista(*lista, std::max(pLimite, 0), pCondicao))
        return nullptr;
    return lista;
}

QVariant TGenericDAO::RetornaCampoDefault(const QString &pCondicao, const QString &pCampo, const QVariant &pDefault)
{
    QVariant resultado = pDefault;
    VerificaEntidade();
    try {
        Db::TQuery &qry = *Comando(QStringLiteral("SELECT FIRST 1 ") + pCampo + kCR + QStringLiteral("  FROM ") +
                                   vEntidade + LinhaCondicao(pCondicao))
                               .Qry;
        TFecha fecha{qry};
        qry.Open();
        if (!qry.IsEmpty()) {
            QString nome = pCampo;
            const qsizetype as = pCampo.toUpper().indexOf(QLatin1String(" AS "));
            if (as >= 0)
                nome = pCampo.mid(as + 4).trimmed();
            if (nome == QLatin1String("*")) {
                resultado = true;
            } else {
                const Db::TField campo = qry.FieldByName(nome);
                if (!campo.IsNull())
                    resultado = campo.AsVariant();
            }
        }
    } catch (const std::exception &e) {
        Falha(kRetornar, e);
    }
    return resultado;
}

bool TGenericDAO::Existe(const QString &pCondicao)
{
    return RetornaCampoDefault(pCondicao, QStringLiteral("*"), false).toBool();
}

void TGenericDAO::CarregaLista(Db::TClientDataSet &pDados, const QString &pCondicao)
{
    Db::TQuery qry(vConexao);
    qry.SQL().setText(QStringLiteral(" SELECT *") + QString(11, QLatin1Char(' ')) + QStringLiteral("FROM ") +
                      vEntidade + LinhaCondicao(pCondicao));
    if (pDados.Active()) {
        pDados.EmptyDataSet();
        pDados.ClearFields();
        pDados.FieldDefs().Clear();
        pDados.Close();
    }
    pDados.LoadFromQuery(qry);
}

// ---------------------------------------------------------------- descriptions

const Rtl::TStringList &TGenericDAO::Dicionario()
{
    if (!vDicionario) {
        vDicionario = std::make_unique<Rtl::TStringList>();
        Db::TQuery qry(vConexao);
        qry.SQL().setText(QStringLiteral("SELECT TRIM(RDB$RELATION_FIELDS.RDB$FIELD_NAME) || '='\r"
                                         "    || TRIM(RDB$RELATION_FIELDS.RDB$DESCRIPTION) AS DESCRICAO\r"
                                         "  FROM RDB$RELATION_FIELDS\r"
                                         " WHERE TRIM(RDB$RELATION_FIELDS.RDB$RELATION_NAME) = :TABELA\r"
                                         "   AND TRIM(COALESCE(RDB$RELATION_FIELDS.RDB$DESCRIPTION, '')) <> ''"));
        qry.ParamByName(u"TABELA").setAsString(vEntidade);
        qry.Open();
        for (; !qry.Eof(); qry.Next())
            vDicionario->Add(qry.FieldByName(u"DESCRICAO").AsString());
    }
    return *vDicionario;
}

QString TGenericDAO::DescricaoTabela()
{
    if (vDescricao.isEmpty()) {
        vDescricao = vEntidade;
        Db::TQuery qry(vConexao);
        qry.SQL().setText(QStringLiteral("SELECT RDB$RELATIONS.RDB$DESCRIPTION AS DESCRICAO\r"
                                         "  FROM RDB$RELATIONS\r"
                                         " WHERE RDB$RELATIONS.RDB$SYSTEM_FLAG = 0\r"
                                         "   AND RDB$RELATIONS.RDB$RELATION_NAME = :TABELA"));
        qry.ParamByName(u"TABELA").setAsString(vEntidade);
        qry.Open();
        if (!qry.IsEmpty()) {
            const QString descricao = qry.FieldByName(u"DESCRICAO").AsString();
            if (!descricao.isEmpty())
                vDescricao = descricao;
        }
    }
    return vDescricao;
}

} // namespace UGenericDAO
