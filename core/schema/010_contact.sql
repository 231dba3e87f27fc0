/* Chart of ledger accounts. CONTAREDU (reduced code) is unique over all companies. */
CREATE TABLE CONTACT (
  CONTAREDU                   INTEGER NOT NULL,
  CONTAANAL                   VARCHAR(30),
  CODEMPRESA                  VARCHAR(2),
  DESCRICAO                   VARCHAR(50),
  NATLANCAMENTOS              VARCHAR(1),
  NATSALDO                    VARCHAR(1),
  ANALSINT                    VARCHAR(1),
  GRAU                        SMALLINT,
  DATACADASTRO                DATE,
  CONTAREF                    VARCHAR(20),
  IDENTIFICADORCONTACONTABIL  VARCHAR(20),
  GRUPOCONTA                  INTEGER,
  NATUREZACONTA               INTEGER,
  PATRIMONIOLIQUIDO           INTEGER,
  CODALTERDATA                VARCHAR(20),
  CONSTRAINT PK_CONTACT PRIMARY KEY (CONTAREDU)
);

CREATE INDEX CONTACT_ANAL ON CONTACT (CODEMPRESA, CONTAANAL);
