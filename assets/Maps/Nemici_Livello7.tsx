<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello7" tilewidth="64" tileheight="64" tilecount="6" columns="4">
 <image source="Sfondo_Livello7.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.54"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1460"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.31"/>
    <property name="velocitaMassima" value="1.96"/>
   </properties>
  </tile>
  <tile id="1" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="5.9"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2930"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.09"/>
    <property name="velocitaMassima" value="1.53"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.72"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="3410"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.27"/>
   </properties>
  </tile>
  <tile id="3" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="16.52"/>
    <property name="danno" value="3"/>
    <property name="puntiMorte" value="5850"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.55"/>
    <property name="velocitaMassima" value="0.76"/>
   </properties>
  </tile>
  <tile id="4" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="9.44"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="4390"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
   </properties>
  </tile>
  <tile id="5" type="boss_Quasar">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="280"/>
    <property name="danno" value="4"/>
    <property name="puntiMorte" value="53800"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.09"/>
   </properties>
  </tile>
</tileset>
