/* Currencies; "01" is the national one. MULTDIV "M": an amount times the quote gives the amount in "01". */
CREATE TABLE IDENMOE (
  CODMOEDA   VARCHAR(2) NOT NULL,
  DESCRICAO  VARCHAR(30),
  SIMBOLO    VARCHAR(5),
  MASCARA    VARCHAR(20),
  MULTDIV    VARCHAR(1),
  CONSTRAINT PK_IDENMOE PRIMARY KEY (CODMOEDA)
);
