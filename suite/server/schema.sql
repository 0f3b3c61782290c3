-- The payroll database, as PostgreSQL takes it. sqlite_schema.cpp translates it, rules included, for SQLite; it reads
-- one column or rule to a line, and finds a foreign key's columns under the same names in the table that it refers to.
-- A row that the reports' queries would drop without a word is refused. What a sheet has a text for may be missing.

-- Companies
create table gn_empre (
    cod_empr smallint not null primary key,
    ini_empr char(10),
    nom_empr char(80),
    nit_empr double precision,
    bmp_repo bytea,
    pai_empr smallint
);

-- Employees, by their identification number
create table bi_emple (
    cod_empr smallint not null,
    cod_empl double precision not null,
    nom_empl varchar(25) collate "C",
    ape_empl varchar(25) collate "C",
    cod_inte char(6),
    tel_trab char(20),
    dir_part char(50) collate "C",
    primary key (cod_empr, cod_empl)
);

-- Contracts
create table nm_contr (
    cod_empr smallint not null,
    cod_empl double precision not null,
    nro_cont char(12) not null,
    ind_acti char(1),
    cod_tnom smallint,
    cod_ccos smallint,
    cod_cenp smallint,
    cod_gpro smallint,
    sue_basi double precision,
    con_fij1 double precision,
    con_fij2 double precision,
    con_fij3 double precision,
    cod_carg char(6),
    cod_niv1 integer,
    cod_niv2 integer,
    cod_niv3 integer,
    cod_niv4 integer,
    cod_niv5 integer,
    cod_niv6 integer,
    cod_niv7 integer,
    rmt_nive integer,
    act_esta char(1),
    act_usua char(8),
    act_hora timestamp,
    fec_ingr timestamp,
    tip_rete char(1),
    cod_arbo smallint,
    ide_arbo char(2),
    for_pago char(1) not null check (for_pago in ('G', 'E', 'D', 'C')),
    primary key (cod_empr, cod_empl, nro_cont),
    foreign key (cod_empr, cod_empl) references bi_emple
);

-- Concepts
create table nm_conce (
    cod_empr smallint not null,
    cod_conc smallint not null,
    nom_conc char(40),
    tip_conc char(1),
    res_sald char(1),
    primary key (cod_empr, cod_conc)
);

-- Entries of the pre-payroll
create table nm_preno (
    cod_empr smallint not null,
    cod_empl double precision not null,
    nro_cont char(12) not null,
    cod_conc smallint not null,
    fec_acum timestamp not null,
    tip_nomi char(1) not null check (tip_nomi in ('N', 'E', 'A', 'C', 'P', 'X', 'V', 'D')),
    num_dias double precision,
    can_acum double precision,
    val_acum double precision,
    foreign key (cod_empr, cod_empl, nro_cont) references nm_contr,
    foreign key (cod_empr, cod_conc) references nm_conce
);
create index nm_preno_contr on nm_preno (cod_empr, cod_empl, nro_cont, fec_acum);

-- Posted entries
create table nm_acumu (
    cod_empr smallint not null,
    cod_empl double precision not null,
    nro_cont char(12) not null,
    cod_conc smallint not null,
    fec_acum timestamp not null,
    tip_nomi char(1) not null check (tip_nomi in ('N', 'E', 'A', 'C', 'P', 'X', 'V', 'D')),
    num_dias double precision,
    can_acum double precision,
    val_acum double precision,
    foreign key (cod_empr, cod_empl, nro_cont) references nm_contr,
    foreign key (cod_empr, cod_conc) references nm_conce
);
create index nm_acumu_contr on nm_acumu (cod_empr, cod_empl, nro_cont, fec_acum);

-- Novelties, with their outstanding balances
create table nm_noved (
    cod_empr smallint not null,
    cod_empl double precision not null,
    nro_cont char(12) not null,
    cod_conc smallint not null,
    sal_nove double precision,
    foreign key (cod_empr, cod_empl, nro_cont) references nm_contr,
    foreign key (cod_empr, cod_conc) references nm_conce
);
create index nm_noved_contr on nm_noved (cod_empr, cod_empl, nro_cont, cod_conc);

-- The company's health, pension, solidarity fund and withholding concepts
create table nm_parco (
    cod_empr smallint not null primary key,
    cod_salu smallint,
    cod_pens smallint,
    cod_fons smallint,
    cod_rete smallint
);

-- Entities
create table nm_entid (
    cod_empr smallint not null,
    tip_enti char(3) not null,
    cod_enti smallint not null,
    cod_sucu smallint not null default 0,
    nom_enti varchar(40) collate "C",
    primary key (cod_empr, tip_enti, cod_enti, cod_sucu)
);

-- A contract's affiliations and accounts
create table nm_cuent (
    cod_empr smallint not null,
    cod_empl double precision not null,
    nro_cont char(12) not null,
    tip_enti char(3) not null,
    cod_enti smallint,
    fec_inic date,
    ant_enti char(5),
    nro_cuen char(20),
    foreign key (cod_empr, cod_empl, nro_cont) references nm_contr
);
create index nm_cuent_contr on nm_cuent (cod_empr, cod_empl, nro_cont, tip_enti);

-- Temporary assignments. Their dates are days, so a time that is written with one is dropped.
create table nm_encar (
    cod_empr smallint not null,
    cod_empl double precision not null,
    nro_cont char(12) not null,
    sue_basi double precision,
    sue_basr double precision,
    fec_inic date,
    fec_fina date,
    fec_ienc date,
    fec_fenc date,
    cod_carr char(6),
    cod_carg char(6),
    con_fij1 double precision,
    con_fij2 double precision,
    con_fij3 double precision,
    enc_atra char(1),
    ind_esta char(1),
    ind_fina char(1),
    foreign key (cod_empr, cod_empl, nro_cont) references nm_contr
);
create index nm_encar_contr on nm_encar (cod_empr, cod_empl, nro_cont);

-- Cost centres
create table gn_ccost (
    cod_empr smallint not null,
    cod_ccos smallint not null,
    nom_ccos char(90),
    primary key (cod_empr, cod_ccos)
);

-- Positions
create table bi_cargo (
    cod_empr smallint not null,
    cod_carg char(6) not null,
    nom_carg char(40),
    primary key (cod_empr, cod_carg)
);

-- Prototypes: named sets of concepts
create table nm_tprot (
    cod_empr smallint not null,
    cod_prot smallint not null,
    nom_prot char(40) collate "C",
    tip_prot char(1),
    primary key (cod_empr, cod_prot)
);

create table nm_proto (
    cod_empr smallint not null,
    cod_prot smallint not null,
    cod_conc smallint not null,
    primary key (cod_empr, cod_prot, cod_conc)
);

-- Organisational trees
create table gn_arbol (
    cod_empr smallint not null,
    cod_arbo smallint not null,
    ide_arbo char(2) not null,
    cap_fija char(1),
    primary key (cod_empr, cod_arbo, ide_arbo)
);

-- The names of a tree's nodes. Code 0 is the title of its level.
create table gn_nivel (
    cod_empr smallint not null,
    cod_arbo smallint not null,
    ide_arbo char(2) not null,
    num_nive smallint not null,
    cod_nive integer not null,
    nom_nive char(40),
    primary key (cod_empr, cod_arbo, ide_arbo, num_nive, cod_nive)
);

-- A tree's nodes
create table gn_anive (
    cod_empr smallint not null,
    cod_arbo smallint not null,
    ide_arbo char(2) not null,
    rmt_aniv integer not null,
    num_nive smallint,
    cod_nive integer,
    rmt_ante integer,
    primary key (cod_empr, cod_arbo, ide_arbo, rmt_aniv)
);

-- The application server's own tables

-- Users, with their rights strings. ind_bloq 'S' blocks one, with the message men_bloq.
create table gn_usuar (
    cod_usua char(30) not null primary key,
    der_usua varchar(30),
    ind_bloq char(1),
    men_bloq varchar(200)
);

-- The companies that a user may use
create table gn_uempr (
    cod_usua char(30) not null,
    cod_empr smallint not null,
    primary key (cod_usua, cod_empr)
);

-- The notes of a form
create table gn_notas (
    nom_form char(40) not null,
    num_nota integer not null,
    tex_nota varchar(4000),
    primary key (nom_form, num_nota)
);

-- One row: the short date format of the installation
create table gn_confi (
    for_fech varchar(20)
);
