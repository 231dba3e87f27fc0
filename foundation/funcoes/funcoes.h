#pragma once
// The older procedural unit of shared routines. Its parts live in headers of their own, all in namespace
// `funcoes`; callers include this one.
#include "foundation/funcoes/funcoes.Acesso.h"
#include "foundation/funcoes/funcoes.Colunas.h"
#include "foundation/funcoes/funcoes.Consultas.h"
#include "foundation/funcoes/funcoes.Contabil.h"
#include "foundation/funcoes/funcoes.Fiscal.h"
#include "foundation/funcoes/funcoes.Lancamentos.h"
#include "foundation/funcoes/funcoes.Impressora.h"
#include "foundation/funcoes/funcoes.Pesquisa.h"
#include "foundation/funcoes/funcoes.Produtos.h"
#include "foundation/funcoes/funcoes.Recebimentos.h"
#include "foundation/funcoes/funcoes.Telas.h"
#include "foundation/funcoes/funcoes.Texto.h"
