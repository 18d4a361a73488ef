<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello6" tilewidth="64" tileheight="64" tilecount="5" columns="4">
 <image source="Sfondo_Livello6.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.45"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="950"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.29"/>
    <property name="velocitaMassima" value="1.94"/>
   </properties>
  </tile>
  <tile id="1" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="5.75"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1890"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.07"/>
    <property name="velocitaMassima" value="1.5"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.6"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2210"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.27"/>
   </properties>
  </tile>
  <tile id="3" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="9.2"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2840"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
   </properties>
  </tile>
  <tile id="4" type="boss_Aurora">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="275"/>
    <property name="danno" value="4"/>
    <property name="puntiMorte" value="36500"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.09"/>
   </properties>
  </tile>
</tileset>
