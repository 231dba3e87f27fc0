#include "foundation/registers/UCadusuaDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "platform/os/Os.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include <cmath>

namespace UCadusuaDao {

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UCadusua::TCadusua;
using UFalhaDao::Falha;

namespace {

const QString kClasse = QStringLiteral("TCadusuaDao");
const QChar kCr = QLatin1Char('\r');

// How a column is read: always, only when the row has it (older databases lack it), or always in the
// list read and only when present in the single read.
enum TLeitura { lrSempre, lrOpcional, lrLista };

struct TColuna {
    const char *Nome;
    const char *Propriedade; // null: the property bears the column's name
    TLeitura Leitura;
    bool Grava; // written by insert and update
    bool Blob;
};

// Columns of CADUSUA and the properties of TCadusua they fill.
const TColuna kColunas[] = {
    {"USUARIO", nullptr, lrSempre, true, false},
    {"SENHA", nullptr, lrSempre, true, false},
    {"NOME", nullptr, lrSempre, true, false},
    {"LOTACAO", nullptr, lrSempre, true, false},
    {"CARGO", nullptr, lrSempre, true, false},
    {"RE", nullptr, lrSempre, true, false},
    {"RAMAL", nullptr, lrSempre, true, false},
    {"DEPARTAMENTO", nullptr, lrSempre, true, false},
    {"IMPRESSORA", nullptr, lrSempre, true, false},
    {"ALFA", nullptr, lrSempre, true, false},
    {"EQUIPAMENTO", nullptr, lrSempre, true, false},
    {"PODEMEXERDATA", nullptr, lrSempre, true, false},
    {"CODVENDEDOR", nullptr, lrSempre, true, false},
    {"CODEMPRESA", nullptr, lrSempre, true, false},
    {"CODCOMPRADOR", nullptr, lrSempre, true, false},
    {"AUTORIZAOC", nullptr, lrSempre, true, false},
    {"AUTORIZASOLIC", nullptr, lrSempre, true, false},
    {"AUTORIZADIRETA", nullptr, lrSempre, true, false},
    {"ALTERAPRECOORC", nullptr, lrSempre, true, false},
    {"PERCDESCMAX", nullptr, lrSempre, true, false},
    {"PERCDESCMAXCART", nullptr, lrSempre, true, false},
    {"PRAZOMEDIOMAX", nullptr, lrSempre, true, false},
    {"GERENTE", nullptr, lrSempre, true, false},
    {"TIPOSPEDIDOCANCELA", nullptr, lrSempre, true, false},
    {"CODOPERCAUTORIZADOS", nullptr, lrSempre, true, true},
    {"USUARIOSDESCLIQ", nullptr, lrSempre, true, false},
    {"LIBERATROCA", nullptr, lrSempre, true, false},
    {"AUTORIZALIMCLI", nullptr, lrSempre, true, false},
    {"PERCMAXDESCLIQ", nullptr, lrSempre, true, false},
    {"PODEBAIXARCHEQUE", nullptr, lrSempre, true, false},
    {"PODEESTORNARCHEQUE", nullptr, lrSempre, true, false},
    {"PODEALTERARNUMERODOVOID", nullptr, lrSempre, true, false},
    {"TEMPOOCIOSO", nullptr, lrSempre, true, false},
    {"PRECOSAALTERAR", nullptr, lrSempre, true, false},
    {"CODPERFILCE", nullptr, lrSempre, true, false},
    {"TPVENDAAUTORIZADOS", nullptr, lrSempre, true, true},
    {"ATIVO", nullptr, lrSempre, true, false},
    {"ACESSASOMATORIA", nullptr, lrSempre, true, false},
    {"ALTERAPRECOLAUDOASSIS", nullptr, lrSempre, true, false},
    {"ALTERADESCPRODORC", nullptr, lrSempre, true, false},
    {"DIGITAL1", nullptr, lrSempre, true, true},
    {"DIGITAL2", nullptr, lrSempre, true, true},
    {"DIGITAL3", nullptr, lrSempre, true, true},
    {"IMPRIMEVENDAAPRAZO", nullptr, lrSempre, true, false},
    {"TPVENDAAUTORIZADOSORC", nullptr, lrSempre, true, true},
    {"APROVACONFERENCIAOC", nullptr, lrSempre, true, false},
    {"NAOALTERAOUEXCLUI", nullptr, lrSempre, true, false},
    {"EXIBETELABOASVINDAS", nullptr, lrSempre, true, false},
    {"ORDENAMENU", nullptr, lrSempre, true, false},
    {"VERSION", nullptr, lrSempre, true, false},
    {"HABILITAPRECODECUSTOORDPROD", nullptr, lrLista, true, false},
    {"CANCELAFATURAMENTOAPOSPRAZO", nullptr, lrLista, true, false},
    {"IDUSUARIOJAVA", nullptr, lrOpcional, true, false},
    {"PERMISSAOLISTACLIENTES", nullptr, lrOpcional, false, false},
    {"NIVELPERMISSAOPESQUISA", nullptr, lrOpcional, true, false},
    {"PERCMAXDESCCHECKOUT", nullptr, lrOpcional, true, false},
    {"EXCLUIRITEMDAV", nullptr, lrOpcional, true, false},
    {"FATURARDAV", nullptr, lrOpcional, true, false},
    {"GRAVARDAV", nullptr, lrOpcional, true, false},
    {"PESQCLIENTECPFCNPJ", nullptr, lrOpcional, true, false},
    {"ALTERAPRECOCUSTOVENDAMANUAL", nullptr, lrOpcional, true, false},
    {"ALTERATPOIMPOSTOSPREVENDA", nullptr, lrOpcional, true, false},
    {"BAIXANEGATIVACAOCLIENTE", nullptr, lrOpcional, true, false},
    {"CONSULTACLIENTEPORCPFCNPJ", nullptr, lrOpcional, true, false},
    {"LIBERANFDEVOLUCAOCOMDIFERENCA", nullptr, lrOpcional, true, false},
    {"IMPRIMERELOUTRASFILIAIS", nullptr, lrOpcional, true, false},
    {"TPLANCBANCARIO", nullptr, lrOpcional, true, false},
    {"ESTORNAPAGTODIGITAL", nullptr, lrOpcional, true, false},
    {"BAIXA_CREDITO_FORNECEDOR", nullptr, lrOpcional, true, false},
    {"ESTORNA_CREDITO_FORNECEDOR", nullptr, lrOpcional, true, false},
    {"ALTERATIPODOCRECEBERPREVENDA", nullptr, lrOpcional, true, false},
    {"INFORMATAXAJUROSPREVENDA", nullptr, lrOpcional, true, false},
    {"ACESSARRENTABILIDADEPREVENDA", nullptr, lrOpcional, true, false},
    {"CONSULTAPEDIDOSFATURADOS", nullptr, lrOpcional, true, false},
    {"CONSULTAPEDIDOSNAOFATURADOS", nullptr, lrOpcional, true, false},
    {"ALERTA_DEVOLUCAO_ENTREGA", nullptr, lrOpcional, true, false},
    {"EXIBE_STATUS_ZUDIDIZIV", "ExibeStatusZudidiZiv", lrOpcional, true, false},
    {"AGENDAENVIOXML", nullptr, lrOpcional, true, false},
    {"DISPARAENVIOXML", nullptr, lrOpcional, true, false},
    {"ALTERAOPERACAOPREVENDA", nullptr, lrOpcional, true, false},
};

struct TColunaResolvida {
    const TColuna *Coluna;
    const Rtl::TPropInfo *Prop;
};

const std::vector<TColunaResolvida> &Colunas()
{
    static const std::vector<TColunaResolvida> colunas = [] {
        std::vector<TColunaResolvida> v;
        const Rtl::TClassInfo &classe = TCadusua::StaticClass();
        for (const TColuna &c : kColunas) {
            const char *nome = c.Propriedade ? c.Propriedade : c.Nome;
            const Rtl::TPropInfo *p = classe.FindProperty(QString::fromLatin1(nome));
            if (!p)
                throw Rtl::EPropertyError(
                    QStringLiteral("TCadusua não publica a propriedade %1.").arg(QLatin1String(nome)));
            v.push_back({&c, p});
        }
        return v;
    }();
    return colunas;
}

QStringList ColunasGravadas(bool incluiUsuario)
{
    QStringList nomes;
    for (const TColunaResolvida &c : Colunas())
        if (c.Coluna->Grava && (incluiUsuario || qstrcmp(c.Coluna->Nome, "USUARIO") != 0))
            nomes << QString::fromLatin1(c.Coluna->Nome);
    return nomes;
}

void LeRegistro(const TQueryBdeDbExpress &q, TCadusua &pUsuario, bool pLeituraLista)
{
    for (const TColunaResolvida &c : Colunas()) {
        const QLatin1StringView nome(c.Coluna->Nome);
        const bool obrigatoria = c.Coluna->Leitura == lrSempre || (c.Coluna->Leitura == lrLista && pLeituraLista);
        std::optional<Db::TField> f = obrigatoria ? std::optional<Db::TField>(q.FieldByName(nome)) : q.FindField(nome);
        if (!f)
            continue;
        switch (c.Prop->Kind) {
        case Rtl::TPropKind::pkString: {
            QString v = f->AsString();
            if (nome == QLatin1StringView("USUARIO"))
                v = Rtl::Trim(v);
            c.Prop->Write(pUsuario, &v);
            break;
        }
        case Rtl::TPropKind::pkInteger: {
            const int v = f->AsInteger();
            c.Prop->Write(pUsuario, &v);
            break;
        }
        case Rtl::TPropKind::pkDouble: {
            const double v = f->AsFloat();
            c.Prop->Write(pUsuario, &v);
            break;
        }
        case Rtl::TPropKind::pkDateTime: {
            const Rtl::TDateTime v = f->AsDateTime();
            c.Prop->Write(pUsuario, &v);
            break;
        }
        case Rtl::TPropKind::pkBoolean: {
            const bool v = f->AsInteger() == 1;
            c.Prop->Write(pUsuario, &v);
            break;
        }
        default: break;
        }
    }
}

void PreencheParametros(TQueryBdeDbExpress &q, const TCadusua &pUsuario, bool incluiUsuario)
{
    for (const TColunaResolvida &c : Colunas()) {
        if (!c.Coluna->Grava || (!incluiUsuario && qstrcmp(c.Coluna->Nome, "USUARIO") == 0))
            continue;
        Db::TParam &p = q.ParamByName(QLatin1StringView(c.Coluna->Nome));
        switch (c.Prop->Kind) {
        case Rtl::TPropKind::pkString: {
            QString v;
            c.Prop->Read(pUsuario, &v);
            c.Coluna->Blob ? p.setAsMemo(v) : p.setAsString(v);
            break;
        }
        case Rtl::TPropKind::pkInteger: {
            int v = 0;
            c.Prop->Read(pUsuario, &v);
            p.setAsInteger(v);
            break;
        }
        case Rtl::TPropKind::pkDouble: {
            double v = 0;
            c.Prop->Read(pUsuario, &v);
            p.setAsFloat(v);
            break;
        }
        case Rtl::TPropKind::pkDateTime: {
            Rtl::TDateTime v;
            c.Prop->Read(pUsuario, &v);
            p.setAsDateTime(v);
            break;
        }
        case Rtl::TPropKind::pkBoolean: {
            bool v = false;
            c.Prop->Read(pUsuario, &v);
            p.setAsInteger(v ? 1 : 0);
            break;
        }
        default: break;
        }
    }
}

QString ErroConsultaUsuario(const Rtl::Exception &e)
{
    return QStringLiteral("Houve um erro ao consultar o usuário.") + kCr + e.Message() + kCr + e.ClassName();
}

} // namespace

TCadusuaDao::TCadusuaDao(Db::TConnection *pConexao) : FConexao(pConexao)
{
}

QString TCadusuaDao::CodigoAlfaAcessoTotal()
{
    return Os::Setting(QStringLiteral("CodigoAlfaAcessoTotal"), QString());
}

bool TCadusuaDao::AlfaDaAcessoTotal(const QString &pAlfa)
{
    const QString codigo = CodigoAlfaAcessoTotal();
    return !codigo.isEmpty() && pAlfa == codigo;
}

QString TCadusuaDao::ColunaVerificada(const QString &pCampo)
{
    const QString procurado = Rtl::Trim(pCampo);
    if (!procurado.isEmpty()) {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().Add(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS"));
        q.SQL().Add(QStringLiteral(" WHERE RDB$RELATION_NAME = 'CADUSUA'"));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString campo = q.FieldByName("CAMPO").AsString();
            if (Rtl::SameText(campo, procurado) && Db::IsIdentifier(campo))
                return campo;
        }
    }
    throw Rtl::Exception(
        QStringLiteral("O campo \"%1\" não é uma coluna da tabela de usuários (CADUSUA).").arg(pCampo));
}

std::shared_ptr<TColCadusua> TCadusuaDao::FRetornaColecao(const QString &pCampoOrdernacao, bool pAdmin, bool pAtivos)
{
    const QString ordem =
        Rtl::Trim(pCampoOrdernacao).isEmpty() ? QStringLiteral("USUARIO") : ColunaVerificada(pCampoOrdernacao);
    TQueryBdeDbExpress q(FConexao);
    q.SQL().Add(QStringLiteral("SELECT * FROM CADUSUA"));
    if (pAtivos)
        q.SQL().Add(QStringLiteral(" WHERE CADUSUA.ATIVO = 'S'"));
    q.SQL().Add(QStringLiteral(" ORDER BY ") + ordem);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_shared<TColCadusua>();
    for (; !q.Eof(); q.Next()) {
        auto usuario = std::make_shared<TCadusua>();
        LeRegistro(q, *usuario, true);
        if (!pAdmin && usuario->Usuario() == QLatin1String("ADMIN"))
            continue;
        lista->PAdiciona(std::move(usuario));
    }
    return lista;
}

PCadusua TCadusuaDao::FRetorna(const QString &pUsuario)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().Add(QStringLiteral("SELECT * FROM CADUSUA WHERE USUARIO = :USUARIO"));
    q.ParamByName("USUARIO").setAsString(pUsuario);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto usuario = std::make_shared<TCadusua>();
    LeRegistro(q, *usuario, false);
    return usuario;
}

bool TCadusuaDao::FInsere(const TCadusua &pCadusua)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.CriaInsert(QStringLiteral("CADUSUA"), ColunasGravadas(true));
        PreencheParametros(q, pCadusua, true);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const Rtl::Exception &e) {
        Falha(QStringLiteral("inserir"), kClasse, e);
    }
}

bool TCadusuaDao::FInsereColecao(const TColCadusua &pCadusua)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const PCadusua &u : pCadusua)
        if (!FInsere(*u))
            return false;
    transacao.Commit();
    return true;
}

bool TCadusuaDao::FUpdate(const TCadusua &pCadusua)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.CriaUpdate(QStringLiteral("CADUSUA"), ColunasGravadas(false), {QStringLiteral("USUARIO")});
        PreencheParametros(q, pCadusua, false);
        q.ParamByName("USUARIO").setAsString(pCadusua.Usuario());
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const Rtl::Exception &e) {
        Falha(QStringLiteral("atualizar"), kClasse, e);
    }
}

bool TCadusuaDao::FUpdateColecao(const TColCadusua &pCadusua)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const PCadusua &u : pCadusua)
        if (!FUpdate(*u))
            return false;
    transacao.Commit();
    return true;
}

bool TCadusuaDao::FDeleta(const QString &pUsuario)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().Add(QStringLiteral("DELETE FROM CADUSUA WHERE USUARIO = :USUARIO"));
        q.ParamByName("USUARIO").setAsString(pUsuario);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const Rtl::Exception &e) {
        Falha(QStringLiteral("apagar"), kClasse, e);
    }
}

bool TCadusuaDao::concedePermissaoListaClientes(const QString &pUsuario)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().Add(QStringLiteral("UPDATE CADUSUA SET PERMISSAOLISTACLIENTES = 1 WHERE USUARIO = :PUSUARIO"));
        q.ParamByName("PUSUARIO").setAsString(pUsuario);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const Rtl::Exception &e) {
        Falha(QStringLiteral("atualizar"), kClasse, e);
    }
}

bool TCadusuaDao::retiraPermissaoListaClientes(const QString &pUsuario)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().Add(QStringLiteral("UPDATE CADUSUA SET PERMISSAOLISTACLIENTES = 0 WHERE USUARIO = :PUSUARIO"));
        q.ParamByName("PUSUARIO").setAsString(pUsuario);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const Rtl::Exception &e) {
        Falha(QStringLiteral("atualizar"), kClasse, e);
    }
}

bool TCadusuaDao::retornaPermissaoListaCliente(const QString &pUsuario)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().Add(QStringLiteral("SELECT COUNT(*) AS PERMISSAO FROM CADUSUA WHERE PERMISSAOLISTACLIENTES = 1"));
    q.Open();
    // Until somebody is granted the list, nobody is kept from it.
    if (q.FieldByName("PERMISSAO").AsInteger() == 0)
        return true;
    q.SQL().Clear();
    q.SQL().Add(QStringLiteral("SELECT PERMISSAOLISTACLIENTES FROM CADUSUA WHERE USUARIO = :PUSUARIO"));
    q.ParamByName("PUSUARIO").setAsString(pUsuario);
    q.Open();
    if (q.IsEmpty())
        return false;
    return q.FieldByName("PERMISSAOLISTACLIENTES").AsInteger() != 0;
}

std::shared_ptr<TColCadusua> TCadusuaDao::RetornaUsuariosPermissao(const QString &pCampo)
{
    const QString campo = ColunaVerificada(pCampo);
    TQueryBdeDbExpress q(FConexao);
    q.SQL().Add(QStringLiteral("SELECT USUARIO, ") + campo + QStringLiteral(" FROM CADUSUA"));
    q.SQL().Add(QStringLiteral(" WHERE ATIVO = 'S'"));
    q.SQL().Add(QStringLiteral(" ORDER BY USUARIO"));
    q.Open();
    auto lista = std::make_shared<TColCadusua>();
    for (; !q.Eof(); q.Next()) {
        auto usuario = std::make_shared<TCadusua>();
        usuario->setUsuario(Rtl::Trim(q.FieldByName("USUARIO").AsString()));
        // Columns without a property of their name leave the record as it is.
        if (const Rtl::TPropInfo *p = Rtl::GetPropInfo(*usuario, campo); p && p->Writable())
            Rtl::TrySetPropValue(*usuario, *p, q.FieldByName(campo).AsVariant());
        lista->PAdiciona(std::move(usuario));
    }
    return lista;
}

bool TCadusuaDao::VerificaPermissao(const QString &pUsuario, const QString &pCampo)
{
    const QString campo = ColunaVerificada(pCampo);
    TQueryBdeDbExpress q(FConexao);
    q.SQL().Add(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM CADUSUA WHERE USUARIO = :USUARIO"));
    q.ParamByName("USUARIO").setAsString(pUsuario);
    q.Open();
    if (q.IsEmpty())
        return false;
    return q.FieldByName(campo).AsBoolean();
}

bool TCadusuaDao::GravaPermissaoUsuarios(const QString &pCampo, const TColCadusua &pColUsuario)
{
    const QString campo = ColunaVerificada(pCampo);
    // A column without a property of its name would be overwritten with nothing: refuse it.
    const Rtl::TPropInfo *prop = TCadusua::StaticClass().FindProperty(campo);
    if (!prop)
        throw Rtl::Exception(QStringLiteral("O usuário não tem a permissão \"%1\".").arg(pCampo));
    TQueryBdeDbExpress q(FConexao);
    q.SQL().Add(QStringLiteral("UPDATE CADUSUA SET ") + campo + QStringLiteral(" = :") + campo);
    q.SQL().Add(QStringLiteral(" WHERE USUARIO = :USUARIO"));
    for (const PCadusua &u : pColUsuario) {
        const QVariant valor = Rtl::GetPropValue(*u, *prop);
        if (prop->Kind == Rtl::TPropKind::pkBoolean) {
            q.ParamByName(campo).setAsInteger(valor.toBool() ? 1 : 0);
        } else {
            double numero = 0;
            if (!Rtl::ConvertVariant(valor, Rtl::TPropKind::pkDouble, nullptr, &numero))
                throw Rtl::EConvertError(
                    QStringLiteral("O valor \"%1\" da permissão \"%2\" não é numérico.").arg(valor.toString(), pCampo));
            q.ParamByName(campo).setAsFloat(std::fabs(numero));
        }
        q.ParamByName("USUARIO").setAsString(u->Usuario());
        q.ExecSql();
    }
    return true;
}

Rtl::TStringList TCadusuaDao::retornaColecaoNomes(const QString &pCodEmpresa)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().Add(QStringLiteral("SELECT USUARIO FROM CADUSUA"));
    q.SQL().Add(QStringLiteral(" WHERE CADUSUA.ATIVO = 'S'"));
    q.SQL().Add(QStringLiteral("   AND (CADUSUA.CODEMPRESA IS NULL OR CADUSUA.CODEMPRESA = '' OR "
                               "CADUSUA.CODEMPRESA = :PCODEMPRESA)"));
    q.ParamByName("PCODEMPRESA").setAsString(pCodEmpresa);
    q.Open();
    Rtl::TStringList nomes;
    for (; !q.Eof(); q.Next())
        nomes.Add(Rtl::Trim(q.FieldByName("USUARIO").AsString()));
    return nomes;
}

int TCadusuaDao::RetornaNivelAcesso(const QString &pUsuario, const QString &pOpcaoMenu)
{
    if (Rtl::Trim(pUsuario).isEmpty() || Rtl::Trim(pOpcaoMenu).isEmpty())
        return 0;
    // ADMIN and MESTRE have full access, but only as existing, active users like everybody else.
    const bool privilegiado = pUsuario == QLatin1String("ADMIN") || pUsuario == QLatin1String("MESTRE");
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().Add(QStringLiteral("SELECT CADUSUA.GERENTE, CADUSUA.ALFA,"));
        q.SQL().Add(QStringLiteral("       COALESCE(CAST(ACESSOS.NIVELACESS AS INTEGER), 0) AS NIVELACESS"));
        q.SQL().Add(QStringLiteral("  FROM CADUSUA"));
        q.SQL().Add(QStringLiteral("  LEFT JOIN ACESSOS ON (ACESSOS.USUARIO = CADUSUA.USUARIO"));
        q.SQL().Add(QStringLiteral("                   AND ACESSOS.OPCAOMENU = :OPCMENU)"));
        q.SQL().Add(QStringLiteral(" WHERE CADUSUA.USUARIO = :USUARIO"));
        q.SQL().Add(QStringLiteral("   AND CADUSUA.ATIVO = 'S'"));
        q.ParamByName("OPCMENU").setAsString(pOpcaoMenu);
        q.ParamByName("USUARIO").setAsString(pUsuario);
        q.Open();
        if (q.IsEmpty())
            return 0;
        if (privilegiado || q.FieldByName("GERENTE").AsString() == QLatin1String("S") ||
            AlfaDaAcessoTotal(q.FieldByName("ALFA").AsString()))
            return 3;
        return q.FieldByName("NIVELACESS").AsInteger();
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(ErroConsultaUsuario(e));
    }
}

QString TCadusuaDao::RetornaCodTipoLan(const QString &pUsuario)
{
    if (Rtl::Trim(pUsuario).isEmpty())
        return QString();
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().Add(QStringLiteral("SELECT CADUSUA.TPLANCBANCARIO FROM CADUSUA WHERE CADUSUA.USUARIO = :USUARIO"));
        q.ParamByName("USUARIO").setAsString(pUsuario);
        q.Open();
        if (q.IsEmpty())
            return QString();
        return q.FieldByName("TPLANCBANCARIO").AsString();
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(ErroConsultaUsuario(e));
    }
}

} // namespace UCadusuaDao
