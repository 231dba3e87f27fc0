/* Access level of a user per menu option or routine: the level digit 0 to 3, kept as text. */
CREATE TABLE ACESSOS (
  USUARIO    VARCHAR(20) NOT NULL,
  OPCAOMENU  VARCHAR(40) NOT NULL,
  NIVELACESS VARCHAR(1) DEFAULT '0' NOT NULL,
  CONSTRAINT PK_ACESSOS PRIMARY KEY (USUARIO, OPCAOMENU)
);
