<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello5" tilewidth="64" tileheight="64" tilecount="5" columns="4">
 <image source="Sfondo_Livello5.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.36"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="760"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.27"/>
    <property name="velocitaMassima" value="1.91"/>
   </properties>
  </tile>
  <tile id="1" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="5.6"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1520"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.06"/>
    <property name="velocitaMassima" value="1.48"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.48"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1780"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.27"/>
   </properties>
  </tile>
  <tile id="3" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="15.68"/>
    <property name="danno" value="3"/>
    <property name="puntiMorte" value="3040"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.53"/>
    <property name="velocitaMassima" value="0.74"/>
   </properties>
  </tile>
  <tile id="4" type="boss_Eclissi">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="270"/>
    <property name="danno" value="4"/>
    <property name="puntiMorte" value="30400"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.09"/>
   </properties>
  </tile>
</tileset>
