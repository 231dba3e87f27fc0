#include "foundation/funcoes/funcoes.Produtos.h"

#include "foundation/connection/Util.Conexao.h"
#include "foundation/data/UManipulaMD5.h"
#include "foundation/funcoes/funcoes.Fiscal.h"
#include "foundation/funcoes/funcoes.Recebimentos.h"
#include "foundation/helpers/uMessageUtil.h"
#include "parameters/ParametrosBO.h"
#include "parameters/UParacad.h"
#include "platform/db/Db.h"
#include "platform/os/Os.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace funcoes {

using uMessageUtil::TMessageUtil;

namespace {

Db::TConnection &ConexaoOuPadrao(Db::TConnection *pConexao)
{
    if (pConexao)
        return *pConexao;
    return *Util::Conexao::TConexao::get().getConn();
}

// The 15 price columns kept both in PRODUTO and in PRECOFILIAL, in the order they are replaced.
const QStringList &ColunasPreco()
{
    static const QStringList colunas = {
        QStringLiteral("PRECO"),           QStringLiteral("PRECO2"),          QStringLiteral("PRECO3"),
        QStringLiteral("PRECO4"),          QStringLiteral("DESCRICAOPRECO"),  QStringLiteral("DESCRICAOPRECO2"),
        QStringLiteral("DESCRICAOPRECO3"), QStringLiteral("DESCRICAOPRECO4"), QStringLiteral("LUCRO"),
        QStringLiteral("LUCRO2"),          QStringLiteral("LUCRO3"),          QStringLiteral("LUCRO4"),
        QStringLiteral("DATAINIPROMO"),    QStringLiteral("DATAFIMPROMO"),    QStringLiteral("PRECOPROMO")};
    return colunas;
}

const char *const kColunasProduto[] = {"CODPROD",
                                       "DESCRICAO",
                                       "ACEITAPRECOZERO",
                                       "CODSEGMENTOSUBTRIBSAIDA",
                                       "DVV",
                                       "NOTA_ULT_ENT3",
                                       "SEGMENTOICMDIVERSOS",
                                       "ALIQICMSDIVERSOS",
                                       "CODSUBGRUPO",
                                       "EMBALAGEM",
                                       "PERC_IVA",
                                       "SEGMENTOICMLUCRO",
                                       "SOLICITA_QUANTIDADE_ADICIONAL",
                                       "ALIQICMSDIVERSOS2",
                                       "CODTRIBUT00",
                                       "ENVIADO",
                                       "PERCBASESUBSTRIBSAIDA",
                                       "SUBSTRIB",
                                       "ALIQICMSPDV",
                                       "CODTRIBUT01",
                                       "ESTMAXIMO",
                                       "PERCBASESUBSTRIBSAIDAR1",
                                       "SUBSTRIBSAIDA",
                                       "ALIQICMSREG00",
                                       "CODTRIBUT02",
                                       "ESTMINIMO",
                                       "PERCBASESUBSTRIBSAIDAR2",
                                       "SUBSTRIBSAIDAR1",
                                       "ALIQICMSREG01",
                                       "CODTRIBUT03",
                                       "FATORCONVBAIXA",
                                       "PERCBASESUBSTRIBSAIDAR3",
                                       "SUBSTRIBSAIDAR2",
                                       "ALIQICMSREG02",
                                       "CODTRIBUTDIVERSOS",
                                       "FATORCONVERSAO",
                                       "PERCBASESUBSTRIBSAIDAR4",
                                       "SUBSTRIBSAIDAR3",
                                       "ALIQICMSREG03",
                                       "CODTRIBUTDIVERSOS2",
                                       "FORNEC_ULT_ENT1",
                                       "PERCICMMARGEMLUCRO",
                                       "SUBSTRIBSAIDAR4",
                                       "ALIQINTERNAICMLUCRO",
                                       "CODVOLUME",
                                       "FORNEC_ULT_ENT2",
                                       "PERCICMSSUBSTRIBSAIDA",
                                       "SUGESTAO",
                                       "ALIQIPI",
                                       "COMISSAO",
                                       "FORNEC_ULT_ENT3",
                                       "PERCICMSSUBSTRIBSAIDAR1",
                                       "TEMSUBITENS",
                                       "ALIQISS",
                                       "COMISSAOVLR",
                                       "FRACIONADO",
                                       "PERCICMSSUBSTRIBSAIDAR2",
                                       "TIPODIVERSOS",
                                       "ATIVO",
                                       "CONSIDERACOMISSAO",
                                       "GARANTIA",
                                       "PERCICMSSUBSTRIBSAIDAR3",
                                       "TIPOENTREGA",
                                       "BASEICMSDIVERSOS",
                                       "CONTACXA",
                                       "GRADE",
                                       "PERCICMSSUBSTRIBSAIDAR4",
                                       "TIPOLISTA",
                                       "BASEICMSDIVERSOS2",
                                       "CONTROLELOTE",
                                       "ITEMPORTARIA790",
                                       "PERCPERDA",
                                       "TIPOMEDICAMENTO",
                                       "BASEICMSREG00",
                                       "CONTROLESERIE",
                                       "ITEMPORTARIAFORAUF",
                                       "PESO",
                                       "TIPOPROD",
                                       "BASEICMSREG01",
                                       "CUSTODOLAR",
                                       "LIMFIMLOTEENTREGA",
                                       "PR_ULT_ENT1",
                                       "UNIDADEENT",
                                       "BASEICMSREG02",
                                       "CUSTOOPERC",
                                       "LIMINILOTEENTREGA",
                                       "PR_ULT_ENT2",
                                       "UNIDADEMULTIPLO",
                                       "BASEICMSREG03",
                                       "DATA_ULT_ALTERACAO",
                                       "LUCROPREVISTO",
                                       "PR_ULT_ENT3",
                                       "UNIDADESAIDA",
                                       "CAMPOLIVRE1",
                                       "DATA_ULT_ENT1",
                                       "LUCROSUBSTRIB",
                                       "PRECO_ANTERIOR",
                                       "VALORIPI",
                                       "CAMPOLIVRE2",
                                       "DATA_ULT_ENT2",
                                       "MENSAGEM00",
                                       "PRECODOLAR",
                                       "VLRCOBRAROPER",
                                       "CAMPOLIVRE3",
                                       "DATA_ULT_ENT3",
                                       "MENSAGEM01",
                                       "CAMPOLIVRE4",
                                       "DATA_ULT_REAJUSTE",
                                       "MENSAGEM02",
                                       "PRINCIPALFORNEC",
                                       "CODCLASFIS",
                                       "DESCONTOMAXIMO",
                                       "MENSAGEM03",
                                       "PRODBALANCA",
                                       "CODFABRIC",
                                       "DESCPERCPADRAO",
                                       "MENSAGEMDIVERSOS",
                                       "PRODBLOQUEADO",
                                       "CODFRETE",
                                       "MENSAGEMDIVERSOS2",
                                       "QUANT_ULT_ENT1",
                                       "CODGENEROITEM",
                                       "DESCRICAO2",
                                       "MULTDIVBAIXA",
                                       "QUANT_ULT_ENT2",
                                       "CODGRUPO",
                                       "DESCRICAO3",
                                       "MULTDIVIDE",
                                       "QUANT_ULT_ENT3",
                                       "CODLOCAL",
                                       "DIASESTMAXIMO",
                                       "MULTIPLO",
                                       "REDUTOR",
                                       "DIASESTMINIMO",
                                       "NOTA_ULT_ENT1",
                                       "REFERENCIA",
                                       "CODPRODBAIXA",
                                       "DT_CADASTRO",
                                       "NOTA_ULT_ENT2",
                                       "REFFABRICANTE",
                                       "OBSERVACAO",
                                       "CODTIPOPRODUTO",
                                       "PERCIVASUBSTRIBSAIDA",
                                       "PERCIVASUBSTRIBSAIDA1",
                                       "PERCIVASUBSTRIBSAIDA2",
                                       "PERCIVASUBSTRIBSAIDA3",
                                       "PERCIVASUBSTRIBSAIDA4",
                                       "CODENQIPI",
                                       "ESCALARELEVANTE",
                                       "PERCPADRAODIFERIMENTO"};

// The price columns of the product screens, in the select's order; HORAINICPROMOCAO is PRODUTO's alone.
const char *const kColunasPrecoSelect[] = {
    "LUCRO",           "LUCRO2",          "LUCRO3",          "LUCRO4",       "HORAINICPROMOCAO",
    "PRECO",           "PRECO2",          "PRECO3",          "PRECO4",       "DESCRICAOPRECO",
    "DESCRICAOPRECO2", "DESCRICAOPRECO3", "DESCRICAOPRECO4", "PRECOPROMO",   "DATAFIMPROMO",
    "DATAINIPROMO",    "MARKUPPRECO1",    "MARKUPPRECO2",    "MARKUPPRECO3", "MARKUPPRECO4"};

} // namespace

bool ValidaFracionamento(const QString &CodProd, const QString &Quantidade)
{
    const double quantidade = Rtl::StrToFloat(QString(Quantidade).remove(u'.'));
    if (quantidade == std::trunc(quantidade))
        return true;

    Db::TConnection &conexao = ConexaoOuPadrao(nullptr);
    Db::TQuery parafat(&conexao);
    parafat.SQL().setText(QStringLiteral("Select First 1 ControlaProdutoFracionado From ParaFat"));
    parafat.Open();
    const QString controle =
        parafat.IsEmpty() ? QString() : parafat.FieldByName(u"ControlaProdutoFracionado").AsString();

    Db::TQuery produto(&conexao);
    produto.SQL().setText(QStringLiteral("Select Fracionado, CodProdBaixa From Produto Where CodProd = :PCodProd"));
    produto.ParamByName(u"PCodProd").setAsString(CodProd);
    produto.Open();
    QString fracionado = produto.IsEmpty() ? QString() : produto.FieldByName(u"Fracionado").AsString();
    const QString baixa = produto.IsEmpty() ? QString() : produto.FieldByName(u"CodProdBaixa").AsString().trimmed();
    if (!baixa.isEmpty()) {
        produto.Close();
        produto.ParamByName(u"PCodProd").setAsString(baixa);
        produto.Open();
        fracionado = produto.IsEmpty() ? QString() : produto.FieldByName(u"Fracionado").AsString();
    }

    if (controle == u"S" && fracionado != u"S") {
        TMessageUtil::Alerta(QStringLiteral("Esse produto não pode ser fracionado."));
        return false;
    }
    return true;
}

void MontaSelectProduto(const QString &PrecoPorFilial, QString &Sql)
{
    const bool porFilial = PrecoPorFilial == u"S";
    QStringList linhas{QStringLiteral("Select")};
    QStringList colunas;
    for (const char *coluna : kColunasProduto)
        colunas << QStringLiteral("Produto.") + QLatin1String(coluna);
    for (const char *coluna : kColunasPrecoSelect) {
        const QLatin1String nome(coluna);
        if (nome == QLatin1String("HORAINICPROMOCAO")) {
            if (!porFilial)
                colunas << QStringLiteral("Produto.") + nome;
            continue;
        }
        colunas << (porFilial ? QStringLiteral("PrecoFilial.") : QStringLiteral("Produto.")) + nome;
    }
    for (int i = 0; i < colunas.size(); ++i)
        linhas << QStringLiteral("  ") + colunas[i] + (i + 1 < colunas.size() ? QStringLiteral(",") : QString());
    if (porFilial) {
        linhas << QStringLiteral("From Produto");
        linhas << QStringLiteral("Left Join PrecoFilial On (PrecoFilial.CodProd = Produto.CodProd And "
                                 "PrecoFilial.CodEmpresa = ") +
                Db::QuoteLiteral(EmpresaAtual) + u')';
    } else {
        linhas << QStringLiteral("From PRODUTO ");
    }
    linhas << QStringLiteral("Where Produto.CodProd <> \"0\"");

    const QString codEmpresaProd =
        ParametrosBO::TParametrosBO::getInstancia().RetornaParaCadOuPadrao()->Codempresaprod();
    if (codEmpresaProd == u"S")
        linhas << QStringLiteral("And Produto.CodProd Like ") + Db::QuoteLiteral(EmpresaAtual + u'%');
    else if (codEmpresaProd == u"E")
        linhas << QStringLiteral("And Produto.CodProd Like ") + Db::QuoteLiteral(EmpresaAtual.mid(1, 1) + u'%');
    Sql = linhas.join(u'\n');
}

QString TrocaColunasPrecoFilial(const QString &Sql)
{
    QString resultado = Sql;
    for (const QString &coluna : ColunasPreco()) {
        // Whole names only: PRECO must not take PRECO2 or PRECO_ANTERIOR along.
        const QRegularExpression produto(QStringLiteral("\\bProduto\\.") + coluna + QStringLiteral("\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
        resultado.replace(produto, QStringLiteral("PrecoFilial.") + coluna);
    }
    return resultado;
}

void RetornaTipoProduto(const QString &CodProd, Db::TConnection *Connection, QString &TipoProd)
{
    Db::TQuery query(&ConexaoOuPadrao(Connection));
    query.SQL().setText(QStringLiteral("Select TipoProd From Produto Where CodProd = :PCodProd"));
    query.ParamByName(u"PCodProd").setAsString(CodProd);
    query.Open();
    TipoProd = query.IsEmpty() ? QString() : query.FieldByName(u"TipoProd").AsString();
}

void RetornaDescricaoProduto(Db::TConnection *Connection, const QString &CodProd, QString &Descricao)
{
    Db::TQuery query(&ConexaoOuPadrao(Connection));
    query.SQL().setText(QStringLiteral("Select Descricao From Produto Where CodProd = :PCodProd"));
    query.ParamByName(u"PCodProd").setAsString(CodProd);
    query.Open();
    Descricao = query.IsEmpty() ? QString() : query.FieldByName(u"Descricao").AsString();
}

double RetornaEstoqueProduto(Db::TConnection *Connection, const QString &CodProd, const QString &CodGrade,
                             const QString &CodEmpresa)
{
    Db::TQuery query(&ConexaoOuPadrao(Connection));
    query.SQL().setText(QStringLiteral("Select Estoque From CompProd Where CodProd = :PCodProd And "
                                       "CodGrade = :PCodGrade And CodEmpresa = :PCodEmpresa"));
    query.ParamByName(u"PCodProd").setAsString(CodProd);
    query.ParamByName(u"PCodGrade").setAsString(CodGrade);
    query.ParamByName(u"PCodEmpresa").setAsString(CodEmpresa);
    query.Open();
    return query.IsEmpty() ? 0.0 : query.FieldByName(u"Estoque").AsFloat();
}

void RetornaMD5Arquivo(const QString &NomeArquivo, QString &Md5)
{
    Md5 = UManipulaMD5::GeraMD5HexArquivo(NomeArquivo);
}

QByteArray TextoEspelhoEstoque(const QString &CodProd, const QString &Descricao, const QString &Data, double Estoque)
{
    const QString tracos(44, u'-');
    const QStringList linhas{
        tracos, QStringLiteral("Codigo Mercadoria: ") + CodProd,
        tracos, QStringLiteral("Descricao Mercadoria: ") + Descricao,
        tracos, QStringLiteral("Quantidade Estoque: ") + Rtl::FormatFloat(QStringLiteral("0.000"), Estoque),
        tracos, QStringLiteral("Data Estoque: ") + Data,
        tracos};
    return Rtl::ToWin1252OrThrow(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void GeraEspelhoEstoque(const QString &CodProd, const QString &Descricao, const QString &Data, double Estoque,
                        QString &Md5)
{
    const QString pasta = Os::ProgramDir();
    QString nome = pasta + QStringLiteral("EspelhoEstoque.txt");
    for (int i = 1; QFile::exists(nome); ++i) {
        QCoreApplication::processEvents();
        nome = pasta + QStringLiteral("EspelhoEstoque%1.txt").arg(i);
    }
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Rtl::EInOutError(
            QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(nome, arquivo.errorString()));
    arquivo.write(TextoEspelhoEstoque(CodProd, Descricao, Data, Estoque));
    arquivo.close();
    try {
        RetornaMD5Arquivo(nome, Md5);
    } catch (...) {
        QFile::remove(nome);
        throw;
    }
    QFile::remove(nome);
}

void AtualizaEspelhoEstoque(Db::TConnection *Connection, const QString &CodProd, const QString &CodGrade,
                            const QString &CodEmpresa)
{
    Db::TConnection &conexao = ConexaoOuPadrao(Connection);
    const double estoque = RetornaEstoqueProduto(&conexao, CodProd, CodGrade, CodEmpresa);
    QString descricao;
    RetornaDescricaoProduto(&conexao, CodProd, descricao);
    QString md5;
    GeraEspelhoEstoque(CodProd, descricao, DataMovimentoAtual, estoque, md5);
    try {
        Db::TQuery query(&conexao);
        query.SQL().setText(QStringLiteral("Update CompProd Set EspelhoEstoque = :PEspelhoEstoque Where CodProd = "
                                           ":PCodProd And CodGrade = :PCodGrade And CodEmpresa = :PCodEmpresa"));
        query.ParamByName(u"PEspelhoEstoque").setAsString(md5);
        query.ParamByName(u"PCodProd").setAsString(CodProd);
        query.ParamByName(u"PCodGrade").setAsString(CodGrade);
        query.ParamByName(u"PCodEmpresa").setAsString(CodEmpresa);
        query.ExecSQL();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao inserir o MD5 da relação das mercadorias em estoque.\r") +
                             Rtl::ExceptionMessage(e));
    }
}

bool PedidoVinculadoEcommerce(Db::TConnection *Connection, const QString &CodPedido, const QString &CodEmpresa)
{
    Db::TConnection &conexao = ConexaoOuPadrao(Connection);
    if (!TabelaExiste(&conexao, QStringLiteral("ECOM_PRODUTO_FILHO")) || CodPedido.trimmed().isEmpty())
        return false;
    Db::TQuery query(&conexao);
    query.SQL().setText(QStringLiteral("Select First 1 codigoErp From ecom_relaciona_pedido Where codigoErp = "
                                       ":pCodPedidoErp And codEmpresa = :pCodEmpresa And codigoEcom Is Not Null "
                                       "And Trim(codigoEcom) <> ''"));
    query.ParamByName(u"pCodPedidoErp").setAsString(CodPedido.trimmed());
    query.ParamByName(u"pCodEmpresa").setAsString(CodEmpresa);
    query.Open();
    return !query.IsEmpty();
}

void RetornaPedidoEcommerce(Db::TConnection *Connection, const QString &TipoPedido, const QString &CodPedido,
                            const QString &CodEmpresa, QString &CodPedidoEcom)
{
    CodPedidoEcom.clear();
    try {
        Db::TQuery query(&ConexaoOuPadrao(Connection));
        query.SQL().setText(QStringLiteral("Select CodPedidoEcom, IdPedidoEcom From PedidoC Where CodPedido = "
                                           ":PCODPEDIDO And TipoPedido = :PTIPOPEDIDO And CodEmpresa = :PCODEMPRESA"));
        query.ParamByName(u"PCODPEDIDO").setAsString(CodPedido);
        query.ParamByName(u"PTIPOPEDIDO").setAsString(TipoPedido);
        query.ParamByName(u"PCODEMPRESA").setAsString(CodEmpresa);
        query.Open();
        if (!query.IsEmpty() && !query.FieldByName(u"IdPedidoEcom").IsNull() &&
            query.FieldByName(u"IdPedidoEcom").AsInteger() != 0)
            CodPedidoEcom = query.FieldByName(u"CodPedidoEcom").AsString();
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(QStringLiteral("Erro ao verificar se o pedido foi emitido via Ecommerce: ") +
                             Rtl::ExceptionMessage(e));
    }
}

bool PedidoAutorizadoRemotamente(const QString &CodPedido, const QString &CodEmpresa, const QString &TipoPedido,
                                 Db::TConnection *Connection)
{
    try {
        Db::TQuery query(&ConexaoOuPadrao(Connection));
        query.SQL().setText(QStringLiteral("Select Pedidoc.Statuspedido From Pedidoc Where Pedidoc.CodPedido = "
                                           ":PCodPedido And Pedidoc.CodEmpresa = :PCodEmpresa And "
                                           "Pedidoc.TipoPedido = :PTipoPedido"));
        query.ParamByName(u"PCodPedido").setAsString(CodPedido);
        query.ParamByName(u"PCodEmpresa").setAsString(CodEmpresa);
        query.ParamByName(u"PTipoPedido").setAsString(TipoPedido);
        query.Open();
        return !query.IsEmpty() && query.FieldByName(u"Statuspedido").AsString() == u"88";
    } catch (const std::exception &e) {
        const QString texto = QStringLiteral("Houve um problema ao consultar se o pedido foi autorizado "
                                             "remotamente.\r") +
            Rtl::ExceptionMessage(e) + u'\r' + Rtl::ExceptionClassName(e);
        if (const auto *banco = dynamic_cast<const Db::EDatabaseError *>(&e))
            throw Db::EDatabaseError(texto, banco->SqlCode(), banco->GdsCode());
        throw Rtl::Exception(texto);
    }
}

void RetornaOSDoPedido(Db::TConnection *Connection, const QString &TipoPedido, const QString &CodPedido,
                       const QString &CodCliente, const QString &CodEmpresa, int &IdOS)
{
    Db::TQuery query(&ConexaoOuPadrao(Connection));
    query.SQL().setText(QStringLiteral("Select Cab.IdOs_OsCabecalho From Os_OsCabecalho Cab Inner Join "
                                       "Os_OsEncerramento Enc On (Enc.IdOs_OsCabecalho = Cab.IdOs_OsCabecalho) "
                                       "Where Cab.TipoPedido = %1 And Cab.CodCliente = %2 And Cab.CodEmpresa = %3 "
                                       "And Enc.CodPedido = %4")
                            .arg(Db::QuoteLiteral(TipoPedido), Db::QuoteLiteral(CodCliente),
                                 Db::QuoteLiteral(CodEmpresa), Db::QuoteLiteral(CodPedido)));
    query.Open();
    if (!query.IsEmpty())
        IdOS = query.FieldByName(u"IdOs_OsCabecalho").AsInteger();
}

void RetornaUrlVideoTreinamento(const QString &NomeForm, Db::TConnection *Connection, QString &Url)
{
    Url.clear();
    Db::TQuery query(&ConexaoOuPadrao(Connection));
    query.SQL().setText(QStringLiteral("Select Url_Video From Videos_Treinamento Where Nome_Form = :PNOMEFORM"));
    query.ParamByName(u"PNOMEFORM").setAsString(NomeForm);
    query.Open();
    if (!query.IsEmpty())
        Url = query.FieldByName(u"Url_Video").AsString();
}

} // namespace funcoes
