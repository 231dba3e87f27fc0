#include "sales/UClienteDao.h"
#include "foundation/helpers/UValidacoes.h"
#include "foundation/registers/UCidades.h"
#include "foundation/registers/UCidadesDao.h"
#include "foundation/registers/UEstados.h"
#include "foundation/registers/UEstadosDao.h"
#include "parameters/UPadraoParametros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "sales/UCliente.h"
#include "sales/UCompclieDao.h"

using UCliente::TCliente;
using UCliente::TColCliente;

namespace UClienteDao {

namespace {

const char *const kDicionario[] = {
    "CODCLIENTE=Código",
    "NOME=Nome",
    "NOMEFANTASIA=Nome Fantasia",
    "ENDERECO=Endereço",
    "BAIRRO=Bairro",
    "CODCIDADE=Cód. Cidade",
    "ESTADO=UF",
    "CEP=CEP",
    "CGCCPF=CPF/CNPJ",
    "INSCEST=Inscrição Estadual",
    "PESSOA_FJ=Tipo de Pessoa",
    "CONTATO=Contato",
    "FONE=Telefone",
    "FAX=Fax",
    "CODCLASCLI=Código de Classificação",
    "CODSEGMENTO=Código de Segmento",
    "ENDERECOCOB=Endereço para Cobrança",
    "BAIRROCOB=Bairro para Cobrança",
    "CODCIDADECOB=Cód. Cidade para Cobrança",
    "ESTADOCOB=UF para Cobrança",
    "CEPCOB=CEP para Cobrança",
    "CTCTBRED=CTCTBRED",
    "NOMESOCIO=Nome de Sócio",
    "CODTRANSPT=Cód. Transportadora",
    "CODVENDEND1=Cód. Vendedor",
    "ENDERECOENT=Endereço para Entrega",
    "BAIRROENT=Bairro para Entrega",
    "CODCIDADEENT=Cód. Cidade para Entrega",
    "ESTADOENT=UF para Entrega",
    "CEPENT=CEP para Entrega",
    "DT_CADASTRO=Data de Cadastro",
    "DT_PRIMVENDA=Data da Primeira Venda",
    "DT_ULTVENDA=Data da Última Venda",
    "CODPRAZO=Cód. Prazo de Pagamento",
    "EMAIL=E-mail",
    "CAMPOLIVRE1=Campo Livre 1",
    "CAMPOLIVRE2=Campo Livre 2",
    "CAMPOLIVRE3=Campo Livre 3",
    "CAMPOLIVRE4=Campo Livre 4",
    "HOMEPAGE=Home Page",
    "CLIBLOQUEADO=Bloqueado",
    "ATIVO=Ativo",
    "DT_VALCAD=Data de Validade do Cadastro",
    "LIMITECREDITO=Limite de Crédito",
    "DT_NASCIMENTO=Data de Nascimento",
    "OBSERVACAO=Observação",
    "CODFORNEC=Código de Fornecedor",
    "DATA_ULT_ALTERACAO=Data da Última Alteração",
    "CAMPOLIVRE5=Campo Livre 5",
    "CAMPOLIVRE6=Campo Livre 6",
    "CAMPOLIVRE7=Campo Livre 7",
    "CAMPOLIVRE8=Campo Livre 8",
    "CAMPOLIVRE9=Campo Livre 9",
    "CAMPOLIVRE10=Campo Livre 10",
    "CODROTA=Código da Rota",
    "TIPOCLIENTE=Tipo de Cliente",
    "CELULAR=Celular",
    "CODOPCEL=Cód. Operadora de Celular",
    "MALADIRETAELETR=MALADIRETAELETR",
    "PREFIXCELULAR=Prefixo do Celular",
    "PRAZOPGTOLIBERADO=Prazo de Pagamento Liberado",
    "FORMAPGTOLIBERADO=Forma de Pagamento Liberada",
    "CODTVENDA=Cód. Tipo de Venda",
    "CODREPRESENTANTE=Cód. Representante",
    "TIPOVENDA=Tipo de Venda",
    "RETEMPISCONFIS=Retem Pis/Cofins",
    "SEQROTA=SEQROTA",
    "CARENCIADEBITOPDV=Carência para Débito no PDV",
    "GRUPOSPRODUTO=Grupo de Produto",
    "CODFICHA=Cód. Ficha",
    "PLACA=Placa do Veículo",
    "KM=KM",
    "OUTRASDESPESASNF=OUTRASDESPESASNF",
    "OPTANTESIMPLES=Optante pelo Simples",
    "PROTESTARCLIENTE=Protestado",
    "INSCMUNICIPAL=Inscricao Municipal",
    "CODMUNICIPIO=Cód. Município",
    "PRAZOPROTESTO=Prazo de Protesto",
    "RETEMISS=Retem ISS",
    "CONTRIBUINTEST=CONTRIBUINTEST",
    "CODCLIENTEECOM=Cód. Cliente E-Commerce",
    "CODPAIS=Cód. País",
    "VERSION=VERSION",
    "REVENDAGROTOXICO=REVENDAGROTOXICO",
    "ENDERECOPR=ENDERECOPR",
    "BAIRROPR=BAIRROPR",
    "CODCIDADEPR=CODCIDADEPR",
    "ESTADOPR=ESTADOPR",
    "CEPPR=CEPPR",
    "NOMEPROP=NOMEPROP",
    "CODCIDADEPROP=CODCIDADEPROP",
    "ESTADOPROP=ESTADOPROP",
    "TIPOCONTRATO=Tipo de Contrado",
    "DIAVENCCONTRATO=Dia do Venc. Contrado",
    "DATABASECONTRATO=Data Base do Contrato",
    "QTDSALARIOMINIMO=QTDSALARIOMINIMO",
    "VALORCONTRATO=Valor do Contrato",
    "CODEMPRESACLI=Cód. Empresa do Cliente",
    "DATACANCELACONTRATO=Data de Canc. Contrado",
    "MOTIVOCANCELACONTRATO=Motivo de Cancelamento do Contrato",
    "EXIGENF=EXIGENF",
    "CODMOTIVOCANCCONTRATO=Cód. Motivo de Canc. Contrato",
    "IDCLIENTEECOM=ID do Cliente no E-Commerce",
    "DIGITAL1=DIGITAL1",
    "DIGITAL2=DIGITAL2",
    "DIGITAL3=DIGITAL3",
    "IDCLIENTEJAVA=ID do Cliente no Plovant Web",
    "DOCUMENTOESTRANGEIRO=Documento Estrangeiro",
    "VALIDADE=Validade",
    "CONTRIBUINTEICMS=Contribuinte de ICMS",
    "ALIQIRRF=ALIQIRRF",
    "NUMERO=Número",
    "COMPLEMENTO=Complemento",
    "NUMEROCOB=Número para Cobrança",
    "COMPLEMENTOCOB=Complemento para Cobrança",
    "NUMEROENT=Número para Entrega",
    "COMPLEMENTOENT=Complemento para Entrega",
    "GRAVADOPELOECF=Gravado pelo ECF",
    "SINCRONIZADO=Sincronizado",
    "INSCRICAOSUFRAMA=Inscrição Suframa",
};

// The CPF/CNPJ of the listing: ddd.ddd.ddd-dd for a natural person, dd.ddd.ddd/dddd-dd for a company.
const QString kCgcCpfFormatado =
    QStringLiteral("CASE WHEN CLIENTE.CGCCPF = '' THEN ''\r"
                   " WHEN CLIENTE.PESSOA_FJ = 'F' THEN SUBSTRING(CLIENTE.CGCCPF FROM 1 FOR 3) || '.' || "
                   "SUBSTRING(CLIENTE.CGCCPF FROM 4 FOR 3) || '.' || SUBSTRING(CLIENTE.CGCCPF FROM 7 FOR 3) || '-' || "
                   "SUBSTRING(CLIENTE.CGCCPF FROM 10 FOR 2)\r"
                   " WHEN CLIENTE.PESSOA_FJ = 'J' THEN SUBSTRING(CLIENTE.CGCCPF FROM 1 FOR 2) || '.' || "
                   "SUBSTRING(CLIENTE.CGCCPF FROM 3 FOR 3) || '.' || SUBSTRING(CLIENTE.CGCCPF FROM 6 FOR 3) || '/' || "
                   "SUBSTRING(CLIENTE.CGCCPF FROM 9 FOR 4) || '-' || SUBSTRING(CLIENTE.CGCCPF FROM 13 FOR 2)\r"
                   " ELSE NULL END AS CGCCPF");

// The token is a credential of the payment service: whatever the database quotes of it is masked.
QString SemToken(QString pTexto, const QString &pToken)
{
    if (!pToken.trimmed().isEmpty())
        pTexto.replace(pToken, QStringLiteral("****"));
    return pTexto;
}

QString MensagemDadarIriv(const std::exception &e, const QString &pToken = QString())
{
    return QStringLiteral("Houve um problema ao atualizar a tabela CLIENTE.\r") +
        SemToken(Rtl::ExceptionMessage(e), pToken) + QLatin1Char('\r') + Rtl::ExceptionClassName(e);
}

} // namespace

TClienteDao::TClienteDao(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("CLIENTE"), TCliente::StaticClass())
{
}

TClienteDao::~TClienteDao() = default;

UCompclieDao::TCompclieDao &TClienteDao::CompclieDAO()
{
    if (!vCompclieDAO)
        vCompclieDAO = std::make_unique<UCompclieDao::TCompclieDao>(Conexao());
    return *vCompclieDAO;
}

std::shared_ptr<TCliente> TClienteDao::Preenchido(std::shared_ptr<TCliente> pCliente)
{
    if (pCliente)
        PreencheCamposComplementares(*pCliente);
    return pCliente;
}

std::unique_ptr<TColCliente> TClienteDao::FRetornaColecao(const QString &vWhere)
{
    auto lista = RetornaLista<TColCliente>(vWhere);
    if (lista)
        for (const auto &c : *lista)
            PreencheCamposComplementares(*c);
    return lista;
}

std::shared_ptr<TCliente> TClienteDao::FRetorna(const QString &pCodcliente)
{
    return Preenchido(Retorna<TCliente>(CondicaoIgual(QStringLiteral("CODCLIENTE"), pCodcliente)));
}

std::shared_ptr<TCliente> TClienteDao::FRetorna(qint64 pIdClienteJava)
{
    return Preenchido(Retorna<TCliente>(CondicaoIgual(QStringLiteral("IDCLIENTEJAVA"), pIdClienteJava)));
}

std::shared_ptr<TCliente> TClienteDao::FRetornaCPFCNPJ(const QString &pCPFCNPJ, const QString &pCodCliente)
{
    const QString condicao = CondicaoIgual(QStringLiteral("CGCCPF"), pCPFCNPJ);
    if (pCodCliente.isEmpty())
        return Preenchido(Retorna<TCliente>(condicao));
    auto lista = RetornaLista<TColCliente>(condicao);
    if (!lista)
        return nullptr;
    for (const auto &c : *lista)
        if (c->Codcliente() == pCodCliente)
            return Preenchido(c);
    return Preenchido(lista->FRetorna(0));
}

void TClienteDao::ValidaDocumento(const TCliente &pCliente) const
{
    const QString tipo = pCliente.Pessoa_fj();
    if (pCliente.Cgccpf().isEmpty() || (tipo != QLatin1String("F") && tipo != QLatin1String("J")))
        return;
    if (!UValidacoes::TValidacoes::ValidaCPFCNPJ(pCliente.Cgccpf(), tipo))
        throw Rtl::Exception(QStringLiteral("%1 inválido para o cliente %2.")
                                 .arg(tipo == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"),
                                      pCliente.Codcliente()));
}

bool TClienteDao::FInsere(TCliente &vpObjCliente)
{
    ValidaDocumento(vpObjCliente);
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    const auto &comp = vpObjCliente.CompCliente();
    if (comp && !comp->Codcliente().isEmpty())
        CompclieDAO().FInsere(*comp);
    bool gravou = false;
    try {
        gravou = Insere(vpObjCliente);
    } catch (const std::exception &e) {
        throw Rtl::Exception(SemToken(Rtl::ExceptionMessage(e), vpObjCliente.DadarIrivConfig()));
    }
    transacao.Commit();
    return gravou;
}

bool TClienteDao::FInsereColecao(const TColCliente &vpColeCliente)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &c : vpColeCliente)
        if (!c || !FInsere(*c))
            return false;
    transacao.Commit();
    return true;
}

bool TClienteDao::FUpdate(const TCliente &vpObjCliente)
{
    ValidaDocumento(vpObjCliente);
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    const auto &comp = vpObjCliente.CompCliente();
    // A customer without a complement row yet: the customer row is still updated.
    if (comp && !comp->Codcliente().isEmpty())
        CompclieDAO().FUpdate(*comp);
    bool gravou = false;
    try {
        gravou = Atualiza(vpObjCliente, QStringLiteral("CODCLIENTE = :CODCLIENTE"));
    } catch (const std::exception &e) {
        throw Rtl::Exception(SemToken(Rtl::ExceptionMessage(e), vpObjCliente.DadarIrivConfig()));
    }
    if (!gravou)
        return false;
    transacao.Commit();
    return true;
}

bool TClienteDao::FUpdateColecao(const TColCliente &vpColeCliente)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &c : vpColeCliente)
        if (!c || !FUpdate(*c))
            return false;
    transacao.Commit();
    return true;
}

bool TClienteDao::FDeleta(const QString &pCodcliente)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    CompclieDAO().FDeleta(pCodcliente);
    if (!Deleta(CondicaoIgual(QStringLiteral("CODCLIENTE"), pCodcliente)))
        return false;
    transacao.Commit();
    return true;
}

void TClienteDao::carregaLista(const QString &pCampos, const QString &pCondicao, Db::TClientDataSet &pClient)
{
    try {
        QString campos = pCampos;
        const int pos = campos.indexOf(QLatin1String("CLIENTE.CGCCPF"));
        if (pos >= 0)
            campos.replace(pos, 14, kCgcCpfFormatado);
        QString sql = QStringLiteral("Select ") + campos +
            QStringLiteral(" from CLIENTE\rLEFT JOIN CIDADES ON CLIENTE.CODCIDADE = CIDADES.CODCIDADE");
        if (!pCondicao.isEmpty())
            sql += QStringLiteral("\r Where ") + pCondicao;
        sql += QStringLiteral("\rOrder by Cliente.Nome");
        Db::TQuery qry(Conexao());
        qry.SQL().setText(sql);
        if (pClient.Active()) {
            pClient.EmptyDataSet();
            pClient.ClearFields();
            pClient.FieldDefs().Clear();
            pClient.Close();
        }
        pClient.LoadFromQuery(qry);
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Não foi possível retornar os registros da tabela de clientes.\rMotivo: ") +
                             Rtl::ExceptionMessage(e));
    }
}

std::unique_ptr<Rtl::TStringList> TClienteDao::RetornaDicionario() const
{
    auto lista = std::make_unique<Rtl::TStringList>();
    for (const char *linha : kDicionario)
        lista->Add(QString::fromUtf8(linha));
    return lista;
}

void TClienteDao::PreencheCamposComplementares(TCliente &pCliente)
{
    if (!vCidadesDAO)
        vCidadesDAO = std::make_unique<UCidadesDao::TCidadesDao>(Conexao());
    if (!vEstadosDAO)
        vEstadosDAO = std::make_unique<UEstadosDao::TEstadosDao>(Conexao());
    auto cidade = [&](const QString &cod) { return std::shared_ptr<UCidades::TCidades>(vCidadesDAO->FRetorna(cod)); };
    auto estado = [&](const QString &uf) { return std::shared_ptr<UEstados::TEstados>(vEstadosDAO->FRetorna(uf)); };

    pCliente.setCompCliente(CompclieDAO().FRetorna(pCliente.Codcliente()));
    pCliente.setCidade(cidade(pCliente.Codcidade()));
    pCliente.setCidadeEnt(cidade(pCliente.Codcidadeent()));
    pCliente.setCidadeCob(cidade(pCliente.Codcidadecob()));
    pCliente.setUF(estado(pCliente.Estado()));
    pCliente.setUFEntrega(estado(pCliente.Estadoent()));
    pCliente.setUFCobranca(estado(pCliente.Estadocob()));
    // Missing delivery or billing places fall back to the main ones, each in an object of its own.
    if (!pCliente.UFEntrega() && pCliente.UF())
        pCliente.setUFEntrega(estado(pCliente.Estado()));
    if (!pCliente.UFCobranca() && pCliente.UF())
        pCliente.setUFCobranca(estado(pCliente.Estado()));
    if (!pCliente.CidadeEnt() && pCliente.Cidade())
        pCliente.setCidadeEnt(cidade(pCliente.Codcidade()));
    if (!pCliente.CidadeCob() && pCliente.Cidade())
        pCliente.setCidadeCob(cidade(pCliente.Codcidade()));
}

bool TClienteDao::possuiCredito(const QString &pCodCliente)
{
    bool possui = false;
    UPadraoParametros::LeLinhas(
        Conexao(), QStringLiteral("Select First 1 DOCUMENTO From CREDITOS Where CODCLIENTE = :CODCLIENTE"),
        [&](Db::TQuery &q) { q.ParamByName("CODCLIENTE").setAsString(pCodCliente); },
        [&](const Db::TQuery &) { possui = true; });
    return possui;
}

void TClienteDao::RetornaValoresEmAberto(const QString &pCodEmpresa, const QString &pCodCliente,
                                         Rtl::TDateTime pDataMov, double &pVlrReceberAberto,
                                         double &pVlrReceberAtrasado, double &pVlrChequeAberto,
                                         double &pVlrChequeAtrasado, bool vOrdemServico)
{
    pVlrReceberAberto = 0;
    pVlrReceberAtrasado = 0;
    pVlrChequeAberto = 0;
    pVlrChequeAtrasado = 0;

    int tolerancia = 0;
    if (vOrdemServico)
        UPadraoParametros::LeLinhas(
            Conexao(),
            QStringLiteral(
                "Select First 1 DIASBLOQUEIOINADIMPLENCIA From OS_PROPRIEDADE Where CODEMPRESA = :CODEMPRESA"),
            [&](Db::TQuery &q) { q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa); },
            [&](const Db::TQuery &q) { tolerancia = q.Fields(0).AsInteger(); });

    bool todasFiliais = false;
    int diasCheque = 0;
    UPadraoParametros::LeLinhas(
        Conexao(), QStringLiteral("Select First 1 VERIFICAATRASOTODASFILIAIS, DIASSEGURANCABLOQCHEQUE From PARAPDV"),
        {}, [&](const Db::TQuery &q) {
            todasFiliais = q.Fields(0).AsString() == QLatin1String("S");
            diasCheque = q.Fields(1).AsInteger();
        });

    // A receivable without a paid value is wholly open.
    const QString filtro = QStringLiteral("Where CODCLIENTE = :CODCLIENTE And SITUACAO In ('1', '3', '5')") +
        (todasFiliais ? QString() : QStringLiteral(" And CODEMPRESA = :CODEMPRESA"));
    const QString receber =
        QStringLiteral("Select Coalesce(Sum(ABERTO), 0), Coalesce(Sum(ATRASADO), 0) From (\r"
                       " Select Sum(VALORDOCTO - Coalesce(VALORPAGO, 0)) As ABERTO, Cast(0 As Double Precision) "
                       "As ATRASADO From DOCUREC %1\r"
                       " Union All\r"
                       " Select Cast(0 As Double Precision), Sum(VALORDOCTO - Coalesce(VALORPAGO, 0)) From DOCUREC %1"
                       " And DT_VENCIMENTO < :LIMITE)")
            .arg(filtro);
    UPadraoParametros::LeLinhas(
        Conexao(), receber,
        [&](Db::TQuery &q) {
            q.ParamByName("CODCLIENTE").setAsString(pCodCliente);
            if (!todasFiliais)
                q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
            q.ParamByName("LIMITE").setAsDate(Rtl::TDateTime(pDataMov.Value() - tolerancia));
        },
        [&](const Db::TQuery &q) {
            pVlrReceberAberto = q.Fields(0).AsFloat();
            pVlrReceberAtrasado = q.Fields(1).AsFloat();
        });

    UPadraoParametros::LeLinhas(
        Conexao(),
        QStringLiteral("Select Coalesce(Sum(VLRCHEQUE), 0),\r"
                       " Coalesce(Sum(Case When DT_ENTRADA < :LIMITE Then VLRCHEQUE Else 0 End), 0)\r"
                       "From PRETERC Where LANCADO = 'N' And CODCLIENTE = :CODCLIENTE And CODEMPRESA = :CODEMPRESA"),
        [&](Db::TQuery &q) {
            q.ParamByName("LIMITE").setAsDate(Rtl::TDateTime(pDataMov.Value() - diasCheque));
            q.ParamByName("CODCLIENTE").setAsString(pCodCliente);
            q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
        },
        [&](const Db::TQuery &q) {
            pVlrChequeAberto = q.Fields(0).AsFloat();
            pVlrChequeAtrasado = q.Fields(1).AsFloat();
        });
}

bool TClienteDao::RetornarBloqueiaCPFCGC()
{
    int valor = 0;
    UPadraoParametros::LeLinhas(Conexao(), QStringLiteral("Select First 1 BLOQUEIACPFCGC From PARAFAT"), {},
                                [&](const Db::TQuery &q) { valor = q.Fields(0).AsInteger(); });
    return valor == 0;
}

bool TClienteDao::AlteraCamposKVL(const QString &pCodCliente, const QString &pCodBanco, const QString &pCodCart)
{
    try {
        Db::TQuery q(Conexao());
        q.SQL().setText(QStringLiteral("Update CLIENTE Set CODBANCOPADRAO = :CODBANCO, CODCARTPADRAO = :CODCART\r"
                                       "Where CODCLIENTE = :CODCLIENTE"));
        q.ParamByName("CODBANCO").setAsString(pCodBanco);
        q.ParamByName("CODCART").setAsString(pCodCart);
        q.ParamByName("CODCLIENTE").setAsString(pCodCliente);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Houve um erro ao alterar dados do cliente.\r") + Rtl::ExceptionMessage(e));
    }
}

bool TClienteDao::GravaConfiguracaoDadarIriv(const QString &pCodCliente, const QString &pToken)
{
    if (pCodCliente.trimmed().isEmpty() || pToken.trimmed().isEmpty())
        return false;
    try {
        Db::TQuery q(Conexao());
        q.SQL().setText(QStringLiteral("Update CLIENTE Set DADARIRIVCONFIG = :TOKEN Where CODCLIENTE = :CODCLIENTE"));
        q.ParamByName("TOKEN").setAsString(pToken);
        q.ParamByName("CODCLIENTE").setAsString(pCodCliente);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw Rtl::Exception(MensagemDadarIriv(e, pToken));
    }
}

QString TClienteDao::RetornaConfiguracaoDadarIriv(const QString &pCodCliente)
{
    if (pCodCliente.trimmed().isEmpty())
        return QString();
    QString token;
    try {
        UPadraoParametros::LeLinhas(
            Conexao(), QStringLiteral("Select DADARIRIVCONFIG From CLIENTE Where CODCLIENTE = :CODCLIENTE"),
            [&](Db::TQuery &q) { q.ParamByName("CODCLIENTE").setAsString(pCodCliente); },
            [&](const Db::TQuery &q) { token = q.Fields(0).AsString(); });
    } catch (const std::exception &e) {
        throw Rtl::Exception(MensagemDadarIriv(e));
    }
    return token;
}

} // namespace UClienteDao
