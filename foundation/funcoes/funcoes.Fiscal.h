#pragma once
// Questions the invoicing, NF-e, NFC-e, SAT and NFS-e modules ask before they act: tables and columns of
// the connected database (a store's database may be older than the program), the fiscal modules set up
// for the current company, NF-e contingency and denial, the XML time-zone offset and the municipal
// service list. A null connection means the application's shared one.
#include <QString>

namespace Db {
class TConnection;
} // namespace Db

namespace funcoes {

// A municipal service activity with its service-list item and ISS rate.
struct TListaServicosNfe {
    QString CodMunicipio;
    QString CodAtividade;
    QString DescAtividade;
    QString codListaServico;
    QString DescListaServico;
    double Aliquota = 0; // ISS rate, percent
    bool Isento = false;
};

// ---- schema ----

// The table (any case) exists in the database.
bool TabelaExiste(Db::TConnection *Connection, const QString &Tabela);
// The column (any case) exists in the table.
bool CampoExiste(Db::TConnection *Connection, const QString &Tabela, const QString &Campo);
// Valor = text of Campo in the first row of Tabela, filtered by Condicao when it is not empty; empty
// when no row. Tabela, Campo and Condicao come from the calling code, never from what a user typed.
void RetornaValorCampo(const QString &Tabela, const QString &Campo, Db::TConnection *Connection, QString &Valor,
                       const QString &Condicao);

// ---- fiscal modules of the current company (EmpresaAtual) ----

// PARANFE / PARANFCE / PARANFSE exist and the company's row has an environment.
bool VerificaAmbienteNFe(Db::TConnection *Connection);
bool VerificaAmbienteNFCe(Db::TConnection *Connection);
bool VerificaAmbienteNFSe(Db::TConnection *Connection);
// PARASAT exists with a CODEMPRESA column.
bool VerificaTabelaSAT(Db::TConnection *Connection);
// PARANFE.TIPOAMBIENTE of the company (1 production, 2 homologation), 0 when null or no row. Raises
// "Não foi possível consultar tipo de ambiente eletrônico." CR + the reason.
int RetornaTipoAmbienteNFe(Db::TConnection *Connection, const QString &CodEmpresa);
// The company's NFS-e goes through the outside G2KA integration in its offline mode.
bool VerificaIntegracaoG2KA(Db::TConnection *Connection);
// The São Paulo REDF register is used and the company is in SP.
bool UtilizaREDF(Db::TConnection *Connection);
// The certificate text of the company on this machine, else the company's first; Texto is left alone
// when NFECERT does not exist or the company has no row.
void RetornaCertificadoNFe(Db::TConnection *Connection, const QString &CodEmpresa, QString &Texto);
// "VA" (SVC-AN) or "VR" (SVC-RS) for the company's state; empty when unknown.
void RetornaSVCContingencia(const QString &CodEmpresa, Db::TConnection *Connection, QString &Autorizador);
// The reason of a denied NF-e (status 301, 302, 303), short or long wording; empty otherwise.
void MensagemDenegacaoNFe(const QString &CodEmpresa, const QString &NumNf, const QString &Serie,
                          Db::TConnection *Connection, bool TextoCurto, bool UsaSerieArquivo, QString &Texto);
// CDOPERC.OPERACAOEXPORTACAO of the operation; 0 when null, blank or no such operation.
int RetornaOperacaoExportacao(Db::TConnection *Connection, const QString &CodOper);

// ---- time zone ----

// The machine's ActiveTimeBias is 120 minutes (Brasília time in daylight saving).
bool HorarioVeraoAtivo();
// The offset of the XML dates, "-03:00"; raises "Erro ao buscar fuso horário:" + the reason.
void RetornaFusoHorario(bool ConsideraHorarioVerao, QString &Fuso);

// ---- municipal services (NFS-e) ----

// ISS rate of the product's activity in the municipality of the company's city; -1 when none.
double RetornaAliquotaISS(Db::TConnection *Connection, const QString &CodProd, const QString &CodEmpresa);
// The service-list entry of the product's activity in CodCidade's municipality (the company's city when
// CodCidade is blank); empty texts and 0 when there is none.
void RetornaListaServicoProduto(Db::TConnection *Connection, const QString &CodProd, const QString &CodEmpresa,
                                const QString &CodCidade, TListaServicosNfe &Lista);
// The LISTASERVICOSNFSE entry of the three codes (Isento untouched); Lista is left alone when none.
void RetornaListaServico(const QString &CodListaServico, const QString &CodAtividade, const QString &CodMunicipio,
                         Db::TConnection *Connection, TListaServicosNfe &Lista);

// ---- tax situation and XML text ----

// The product must carry a CEST code under that CSOSN (Simples Nacional) or CST.
bool VerificaUtilizacaoCEST(const QString &CSOSN, const QString &CST, bool SimplesNacional);
// Warns and answers true when Texto holds characters an XML file refuses (tab, vertical tab, '"', '\'',
// '<', '>', '|').
bool VerificaCaracteresInvalidosXML(const QString &Texto, const QString &NomeCampo);

} // namespace funcoes
