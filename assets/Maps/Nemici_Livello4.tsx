<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello4" tilewidth="64" tileheight="64" tilecount="6" columns="4">
 <image source="Sfondo_Livello4.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.45"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1070"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.31"/>
    <property name="velocitaMassima" value="1.96"/>
   </properties>
  </tile>
  <tile id="1" type="CecchinoMirato">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.45"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1780"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.87"/>
    <property name="velocitaMassima" value="1.31"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.45"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2130"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.09"/>
    <property name="velocitaMassima" value="1.53"/>
   </properties>
  </tile>
  <tile id="3" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.45"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2490"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.27"/>
   </properties>
  </tile>
  <tile id="4" type="ArieteKamikaze">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.3"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1780"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="2"/>
    <property name="velocita" value="4.91"/>
    <property name="velocitaMassima" value="6"/>
   </properties>
  </tile>
  <tile id="5" type="boss_Pulsar">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="177"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="40500"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.09"/>
   </properties>
  </tile>
</tileset>
