<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello4" tilewidth="64" tileheight="64" tilecount="5" columns="4">
 <image source="Sfondo_Livello4.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.27"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1090"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.25"/>
    <property name="velocitaMassima" value="1.88"/>
   </properties>
  </tile>
  <tile id="1" type="Asteroide">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="6.54"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="580"/>
    <property name="puntiColpo" value="5"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="2"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="5.45"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2170"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.04"/>
    <property name="velocitaMassima" value="1.46"/>
   </properties>
  </tile>
  <tile id="3" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.36"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2540"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.26"/>
   </properties>
  </tile>
  <tile id="4" type="boss_Pulsar">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="265"/>
    <property name="danno" value="4"/>
    <property name="puntiMorte" value="41200"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.09"/>
   </properties>
  </tile>
</tileset>
