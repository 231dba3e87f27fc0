#include "sales/UCliente.h"
#include "foundation/registers/UCidades.h"
#include "foundation/registers/UEstados.h"

namespace UCliente {

TCliente::TCliente()
    : FCompCliente(std::make_shared<TCompclie>()), FCidade(std::make_shared<UCidades::TCidades>()),
      FCidadeEnt(std::make_shared<UCidades::TCidades>()), FCidadeCob(std::make_shared<UCidades::TCidades>()),
      FUF(std::make_shared<UEstados::TEstados>()), FUFEntrega(std::make_shared<UEstados::TEstados>()),
      FUFCobranca(std::make_shared<UEstados::TEstados>())
{
}

TCliente::TCliente(Rtl::TBlank)
{
    FContribuinteICMS = 0;
    FCaracteristica_Tributaria = 0;
    FRegimeTributario = 0;
    FDetalhe_Regime = 0;
}

TCliente::~TCliente() = default;

bool TColCliente::pertence(const TCliente &pObjCliente) const
{
    for (const auto &c : *this)
        if (c && c->Codcliente() == pObjCliente.Codcliente())
            return true;
    return false;
}

RTL_PUBLISHED(TCliente, Codcliente, Nome, Nomefantasia, Endereco, Bairro, Codcidade, Estado, Cep, Cgccpf, Inscest,
              Pessoa_fj, Contato, Fone, Fax, Codclascli, Codsegmento, Enderecocob, Bairrocob, Codcidadecob, Estadocob,
              Cepcob, Ctctbred, Nomesocio, Codtranspt, Codvendend1, Enderecoent, Bairroent, Codcidadeent, Estadoent,
              Cepent, Dt_cadastro, Dt_primvenda, Dt_ultvenda, Codprazo, Email, Campolivre1, Campolivre2, Campolivre3,
              Campolivre4, Homepage, Clibloqueado, Ativo, Dt_valcad, Limitecredito, Dt_nascimento, Observacao,
              Codfornec, Data_ult_alteracao, Campolivre5, Campolivre6, Campolivre7, Campolivre8, Campolivre9,
              Campolivre10, Codrota, Tipocliente, Celular, Codopcel, Maladiretaeletr, Prefixcelular, Prazopgtoliberado,
              Formapgtoliberado, Codtvenda, Retempisconfis, Codrepresentante, Tipovenda, Seqrota, Carenciadebitopdv,
              Gruposproduto, Codficha, Outrasdespesasnf, Optantesimples, Protestarcliente, Tipocontrato,
              Diavenccontrato, Databasecontrato, Qtdsalariominimo, Valorcontrato, AliqIRRF, Codempresacli,
              Datacancelacontrato, Motivocancelacontrato, Exigenf, Codmotivocanccontrato, Inscmunicipal, Prazoprotesto,
              Retemiss, Contribuintest, Codclienteecom, Codpais, Placa, Km, Version, Revendagrotoxico, Enderecopr,
              Bairropr, Codcidadepr, Estadopr, Ceppr, Nomeprop, Codcidadeprop, Estadoprop, IdClienteJava,
              ContribuinteICMS, Numero, Complemento, Numerocob, Complementocob, Numeroent, Complementoent, Sincronizado,
              GravadoPeloECF, InscricaoSUFRAMA, Negativado, DataNegativacao, DataBaixaNegativacao, TPOPadraoPrevenda,
              DadarIrivConfig, Caracteristica_Tributaria, RegimeTributario, Detalhe_Regime, AliqIRRFProd,
              PessoaCarteiraDigitPlovantWeb)
RTL_PUBLISHED(TCompclie, Codcliente, Refcomerciais, Refbancarias, Usuario, Data_lib, Endereconfe, Numeronfe,
              Complementonfe, Importadoportoseguro, Bairronfe, Estadonfe, Codcidadenfe, Cepnfe)
RTL_PUBLISHED(TColCliente)
RTL_PUBLISHED(TColCompclie)

} // namespace UCliente
